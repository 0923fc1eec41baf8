#pragma once
// Frame clocks. Game time survives scene loads; scene time restarts at each load.
#include <cstdint>

namespace eng {

struct Time {
    /// Scaled seconds since the previous frame (real frame seconds x time scale).
    float deltaTime = 0.0f;
    /// Real seconds since the previous frame.
    float unscaledDeltaTime = 0.0f;
    /// Scaled seconds since the application started.
    double time = 0.0;
    /// Scaled seconds since the current scene was loaded.
    double sceneTime = 0.0;
    /// Real seconds since the application started.
    double realTime = 0.0;
    /// Multiplies real frame time; 0 freezes the world.
    float timeScale = 1.0f;
    /// The physics step in seconds.
    float fixedDeltaTime = 0.02f;
    /// Frames run since the application started.
    std::uint64_t frameCount = 0;

    /// Advances every clock by one frame of `realSeconds`.
    void advance(float realSeconds) {
        unscaledDeltaTime = realSeconds;
        deltaTime = realSeconds * timeScale;
        time += deltaTime;
        sceneTime += deltaTime;
        realTime += realSeconds;
        ++frameCount;
    }
};

} // namespace eng
