#pragma once
// A fair start: for the first seconds of an arena match no opponent rides into the stretch
// of floor the player opens the match on, so none cuts across the player's path and lays
// its wall there. The stretch (`ZoneMin`..`ZoneMax` on x and z, the floor's plane) is where
// a rider who rides straight, or holds one steering button, is in those seconds.
//
// While it keeps the gap, every frame: an opponent standing in the stretch (one just
// brought in by the chooser) is moved out sideways; an opponent whose way to its
// destination crosses the stretch (widened by `Margin`, for the turns its path takes round
// blocks) is sent to another waypoint of `points` whose way does not, drawn at random.
// The gap is kept from the start of the scene until `Seconds` of match time after the
// count-down's "GO!"; then the behaviour switches itself off and the opponents roam freely.
//
// Scene data: add it before the opponents' chooser, so a new opponent is moved out before
// its trail lays its first post. `Countdown` is optional (without one the seconds count
// from the start).
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class NavAgent;
} // namespace eng

namespace game {

class MatchCountdown;

class StartGap : public eng::Behaviour {
public:
    eng::Ref<MatchCountdown> Countdown; ///< the match's count-down
    std::vector<eng::ObjectRef> points; ///< the opponents' waypoints
    eng::Vec2 ZoneMin{0.0f};            ///< the stretch's corner of least x and z
    eng::Vec2 ZoneMax{0.0f};            ///< its corner of greatest x and z
    float Margin = 6.0f;                ///< the stretch widened by this for the ways across it
    float Seconds = 6.0f;               ///< match seconds after "GO!" the gap is kept

    void update() override;

    /// The straight way from `a` to `b` (x and z) passes within the rectangle lo..hi.
    [[nodiscard]] static bool crosses(eng::Vec2 a, eng::Vec2 b, eng::Vec2 lo, eng::Vec2 hi);

private:
    void keepOut(eng::GameObject& opponent, eng::NavAgent& agent);
    void sendElsewhere(eng::Vec2 from, eng::NavAgent& agent);
    /// The rectangle the ways from `from` must keep out of.
    [[nodiscard]] std::pair<eng::Vec2, eng::Vec2> widenedFor(eng::Vec2 from) const;

    float matchSeconds_ = 0.0f;
};

} // namespace game
