#pragma once
// A ghost: a recorded run ridden once more, out of sight, to know where its bike was at
// every frame. The run is ridden through an engine of its own on a save in memory holding
// the values the run started from, with the random source where the run found it and the
// recording as the rider's source (RunPlayer), so the live race it is shown beside shares
// nothing with it: no physics, no random draws, no stored values.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/replay/Recording.h"

namespace game::replay {

/// Where the ghost's bike (the rider's leaning body) stood after one frame.
struct GhostPose {
    eng::Vec3 position{0.0f};
    eng::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    double sceneSeconds = 0.0; ///< the scene's time after that frame
};

/// The bike's pose after each frame of the recorded run in which the scene's time moved
/// (a pause or a held count-down is one pose), so the ghost keeps to the live race's
/// scene time whatever pauses either had.
struct GhostPath {
    std::vector<GhostPose> poses;
    std::uint32_t fps = 60;
    /// Race seconds at the line when the run was a level race finished (won or lost).
    std::optional<double> finishSeconds;

    /// The pose `seconds` of scene time into the run (the first before it, the last past
    /// its end); none when empty.
    [[nodiscard]] std::optional<GhostPose> at(double seconds) const;
    /// Whether the run is over `seconds` in.
    [[nodiscard]] bool over(double seconds) const;
    /// Keeps the pose after a frame that ended at `sceneSeconds`.
    void add(GhostPose pose);
};

/// Rides `recording` headless and keeps the bike's pose frame by frame; empty when its
/// scene has no rider.
[[nodiscard]] GhostPath rideGhost(const Recording& recording);

} // namespace game::replay
