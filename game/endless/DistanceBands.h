#pragma once
// How the hazards grow harder with the rider's distance (its world z).
namespace game {

/// Seconds between train releases: a uniform real in [lo, hi].
struct ReleaseInterval {
    float lo = 0.0f;
    float hi = 0.0f;
};

/// Train speed in units per second: 20 below z 1000, 30 below 2000, 40 below 4000, else 60.
[[nodiscard]] float trainSpeedAt(float riderZ);
/// Train release interval: 2..4 s below z 1000, 2..3 below 2000, 2..2.1 below 4000, else 1..2.
[[nodiscard]] ReleaseInterval trainReleaseAt(float riderZ);
/// Chaser speed in units per second: 45 below z 1000, 50 below 2000, 55 below 4000, else 60.
[[nodiscard]] float chaserSpeedAt(float riderZ);

} // namespace game
