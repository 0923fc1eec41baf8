#pragma once
// A ride on the laid roads. The level rider (MoveMent) rides as it does in a race, facing
// +z on a straight deck of its own: the route unrolled, as wide as the road and as long as
// the route, with the end of the road as a "gameover" wall. RoadRide maps that rider onto
// the roads every frame: its distance along the deck is its distance along the route, its
// sideways offset an offset to the right of the centre line, so the visible bike (with the
// races' chase camera on it) rides the roads as laid, leaning and pitching as the rider's
// model does. The rider waits CountdownSeconds on the first node ("GET READY") before it
// sets off, as the races count down. Bends push the rider to their outside, as fast as the turn is sharp and the
// bike quick, up to kMostDrift: the rider steers into a bend or runs off the asphalt (a
// fall). When the ride is over (the end of the road or a fall) it says so and, after a few
// seconds, opens the workshop again.
#include <string>

#include "engine/components/Label.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/roads/RoadRoute.h"

namespace game::levels {
class MoveMent;
} // namespace game::levels

namespace game::roads {

class RoadPaver;

/// Sideways metres per second at most that a bend pushes the rider.
inline constexpr float kMostDrift = 8.0f;
/// Sideways push per (metre per second)^2 of speed per radian per metre of turn.
inline constexpr float kDriftPerTurn = 0.03f;

class RoadRide : public eng::Behaviour {
public:
    eng::Ref<RoadPaver> paver;              ///< the laid roads (already paved when the ride starts)
    eng::Ref<game::levels::MoveMent> rider; ///< the level rider on its deck
    eng::ObjectRef body;                    ///< the visible bike, placed on the roads
    eng::ObjectRef bikeModel;               ///< under body: leans as the rider's model does
    eng::Ref<eng::Label> status;            ///< distance ridden, and how the ride ended
    eng::ObjectRef endPanel;                ///< shown when the ride is over
    eng::ObjectRef controls;                ///< steering buttons, hidden when there is nothing to ride
    float RoadWidth = 3.0f;                 ///< metres
    float JunctionRadius = 2.25f;           ///< metres
    float SecondsBeforeWorkshop = 2.5f;     ///< real seconds the ending stays on screen
    float CountdownSeconds = 2.0f;          ///< seconds on the first node before setting off
    int WorkshopScene = 10;                 ///< the scene opened after the ride

    void start() override;
    void update() override;
    void lateUpdate() override;

    [[nodiscard]] const RoadRoute& route() const { return route_; }
    [[nodiscard]] bool nothingToRide() const { return route_.empty(); }
    [[nodiscard]] bool over() const { return !end_.empty(); }
    /// Still on the first node, counting down.
    [[nodiscard]] bool waiting() const { return countdown_ > 0.0f; }
    /// "end" (the end of the road), "fall" (off the asphalt) or "none" (no road); empty while riding.
    [[nodiscard]] const std::string& end() const { return end_; }
    [[nodiscard]] float riddenMetres() const { return ridden_; }
    /// Frames in which the bike, on its deck, was shown off the asphalt.
    [[nodiscard]] int framesOffPavement() const { return offPavement_; }
    /// The rider's offset right of the centre line, metres, and the push of the bend there.
    [[nodiscard]] float offset() const;
    [[nodiscard]] float driftAhead(float metres) const;

private:
    void buildDeck();
    void finish(std::string how);
    [[nodiscard]] float along() const;

    RoadRoute route_;
    std::vector<eng::Vec3> junctions_;
    std::string end_;
    float ridden_ = 0.0f;
    float waited_ = 0.0f;
    float countdown_ = 0.0f;
    int offPavement_ = 0;
};

/// What a ride did, for the headless summary line.
struct RideSummary {
    bool riding = false; ///< the scene is a ride
    bool over = false;
    float laid = 0.0f;
    float ridden = 0.0f;
    std::string end;
    int offPavement = 0;
};
[[nodiscard]] RideSummary summariseRide(const eng::Scene& scene);

} // namespace game::roads
