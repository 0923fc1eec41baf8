/*
 * Converts between Euler angles and quaternions, and steps rotations and positions towards targets
 * without overshooting. The functions share no state. Degenerate input such as zero vectors or
 * parallel axes is caught before a division or normalize could yield NaN.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace eng {

Quat eulerDegrees(Vec3 d) {
    const Vec3 r = glm::radians(d);
    return glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) * glm::angleAxis(r.z, Vec3(0, 0, 1));
}

Vec3 toEulerDegrees(Quat q) {
    // Inverse of yaw * pitch * roll.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sinPitch = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    // Near a pitch of ±90 degrees yaw and roll turn about the same axis, so roll is set to 0 and
    // yaw carries both: pitch 90, yaw 30, roll 10 comes back as yaw 20.
    if (std::abs(sinPitch) < 0.99999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0.0f;
    }
    auto wrap = [](float deg) {
        float w = std::fmod(deg, 360.0f);
        return w < 0 ? w + 360.0f : w;
    };
    return {wrap(glm::degrees(pitch)), wrap(glm::degrees(yaw)), wrap(glm::degrees(roll))};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = normalizedOrZero(forward);
    if (f == Vec3(0.0f)) return Quat(1, 0, 0, 0);
    Vec3 r = glm::cross(up, f);
    // When up is parallel to forward the cross product vanishes, so x serves as the right axis.
    if (glm::dot(r, r) < 1e-12f) r = Vec3(1, 0, 0);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    // q and -q are the same rotation; a negative dot would measure the longer arc.
    if (glm::dot(from, to) < 0.0f) to = -to; // the short way round
    const float angle = glm::degrees(2.0f * std::acos(glm::clamp(glm::dot(from, to), -1.0f, 1.0f)));
    if (angle <= maxDegrees || angle < 1e-4f) return glm::normalize(to);
    // With 90 degrees to go and a limit of 30, this interpolates by one third; a negative limit
    // stays at from.
    return glm::normalize(glm::slerp(from, to, std::max(maxDegrees, 0.0f) / angle));
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    const Vec3 d = to - from;
    const float distSq = glm::dot(d, d);
    if (distSq == 0.0f || (maxStep >= 0.0f && distSq <= maxStep * maxStep)) return to;
    return from + d / std::sqrt(distSq) * maxStep;
}

Vec3 normalizedOrZero(Vec3 v) {
    const float len = glm::length(v);
    return len > 0.00001f ? v / len : Vec3(0.0f);
}

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int roundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

} // namespace eng
