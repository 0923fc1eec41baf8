#pragma once
// Keeps a circling camera out of solid things. In the late step, after its rig has put it
// where it would stand, it checks the way from the point it looks at (the object tagged
// `focusTag`, raised by `focusHeight`) out to that place, with a sphere of `radius`. When
// something solid is in the way or there (a train beside the track, a crate, the chasing
// drone), the camera rises, in steps of `liftStep` up to `maxLift`, to the first height
// from which it sees the focus clear, and turns to look at it; when no height is clear it
// comes in along its line to just short of what is in the way. It rises or comes in at
// once and eases back at `easeBackSpeed`, so a passing train does not make it jump to and
// fro. The wreck itself (objects tagged "Player" or `focusTag`, and their children) never
// blocks. The camera's local placement and turn are put back at every step, so the rig's
// circle is unchanged.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace game {

class CameraClearance : public eng::Behaviour {
public:
    std::string focusTag = "ragdoll"; ///< what the camera looks at
    float focusHeight = 1.0f;         ///< metres above the focus object's origin
    float radius = 0.4f;              ///< the camera's room, metres
    float liftStep = 1.0f;            ///< metres between the heights tried
    float maxLift = 8.0f;             ///< the highest it rises above its place, metres
    float nearest = 1.5f;             ///< the closest it comes in to the focus, metres
    float easeBackSpeed = 3.0f;       ///< metres per real second back to its place

    void start() override;
    void lateUpdate() override;

    /// Metres the camera stands above its place now (0 when clear).
    [[nodiscard]] float lift() const { return lift_; }
    /// Metres it has come in along its line now (0 when clear).
    [[nodiscard]] float pulledIn() const { return in_; }

private:
    /// Whether the camera at `at` sees `from` with nothing solid in between or around it.
    [[nodiscard]] bool clearView(eng::Vec3 from, eng::Vec3 at);
    /// The first solid thing from `from` towards `at`, as a distance (the whole way: none).
    [[nodiscard]] float firstBlock(eng::Vec3 from, eng::Vec3 at);
    [[nodiscard]] bool wreck(const eng::GameObject& o) const;

    eng::Vec3 local_{0.0f};
    eng::Quat localTurn_{1.0f, 0.0f, 0.0f, 0.0f};
    float lift_ = 0.0f;
    float in_ = 0.0f;
};

} // namespace game
