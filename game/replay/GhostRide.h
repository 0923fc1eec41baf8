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
};

/// The bike's pose after each frame of the recorded run, at the run's frame rate.
struct GhostPath {
    std::vector<GhostPose> poses;
    std::uint32_t fps = 60;
    /// Race seconds at the line when the run was a level race finished (won or lost).
    std::optional<double> finishSeconds;

    /// The pose `seconds` into the run (the last one past its end); none when empty.
    [[nodiscard]] std::optional<GhostPose> at(double seconds) const;
    /// Whether the run is over `seconds` in.
    [[nodiscard]] bool over(double seconds) const;
};

/// Rides `recording` headless and keeps the bike's pose frame by frame; empty when its
/// scene has no rider.
[[nodiscard]] GhostPath rideGhost(const Recording& recording);

} // namespace game::replay
