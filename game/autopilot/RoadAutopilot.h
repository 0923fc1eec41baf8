#pragma once
// The road workshop's autopilot: an input source that lays roads the way a player does, by
// pointing at the ground through the scene's camera and clicking, then rides them.
//
// Laying: every few frames it clicks the next point of a trail that wanders over the ground
// (from the engine's seeded source, so the same seed lays the same roads): each road
// starts where the last one ended, goes 7 to 13 m on at a turn of up to 55 degrees, and
// stays on the part of the ground the camera sees. Half the roads are curves (it chooses
// the mode on the "Road Type" panel first); one in ten ends on an earlier node nearby,
// making a junction; one in six is cancelled with the secondary button after its first
// click. Once the network holds its goal of roads (30 to 35) it presses RIDE.
//
// Riding: it keeps the rider near the centre of the road, steering ahead of the push of
// the bends, and holds a wheelie where no bend is near. It does nothing in a scene with
// neither a placement tool nor a ride, nor while an ad covers the screen (its session waits
// it out). The ride opens the workshop again by itself when it is over.
#include <cstdint>

#include "engine/core/ButtonNames.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "game/autopilot/ButtonHands.h"
#include "game/autopilot/PilotSession.h"

namespace eng {
class Engine;
class Scene;
} // namespace eng
namespace game::roads {
class ItemPlacer;
class RoadPaver;
class RoadRide;
} // namespace game::roads

namespace game::autopilot {

class RoadAutopilot : public eng::InputSource {
public:
    using Options = PilotSession::Options;
    /// The ride opens the workshop again by itself: of the session's options only the ad
    /// pause applies.
    [[nodiscard]] static Options defaults(bool goOn) { return {.goOn = goOn}; }

    RoadAutopilot() = default;
    explicit RoadAutopilot(Options options) : session_(options) {}

    void poll(eng::Engine& engine) override;
    /// Roads the pilot lays before it rides, for this workshop visit.
    [[nodiscard]] int goal() const { return goal_; }

private:
    void reset();
    void lay(eng::Engine& engine, eng::Scene& scene, roads::ItemPlacer& placer, const roads::RoadPaver& paver);
    void ride(eng::Scene& scene, const roads::RoadRide& ride);
    void click(eng::Engine& engine, eng::Scene& scene, eng::Vec3 target, int button);
    /// Where the road in progress (or the next one) goes on from.
    [[nodiscard]] eng::Vec3 trailEnd(const roads::ItemPlacer& placer, const roads::RoadPaver& paver) const;
    [[nodiscard]] eng::Vec3 nextPoint(eng::Engine& engine, eng::Vec3 from);
    void releaseAll();

    PilotSession session_;
    std::uint64_t frames_ = 0;
    int pressed_ = -1; ///< pointer button to let go of next frame, -1 none
    int goal_ = 0;
    float heading_ = 0.0f; ///< radians, 0 along +z, growing towards +x
    bool cancelNext_ = false;
    bool rode_ = false; ///< RIDE was pressed on this visit
    HeldButton left_{eng::buttons::kLeft};
    HeldButton right_{eng::buttons::kRight};
    HeldButton wheelie_{eng::buttons::kWheelie};
};

} // namespace game::autopilot
