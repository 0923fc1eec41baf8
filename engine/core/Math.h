#pragma once
// The engine's vector conventions: y is up, x right, z forward; Euler angles in degrees,
// applied roll (z) first, then pitch (x), then yaw (y).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// The rotation of Euler angles (x pitch, y yaw, z roll) given in degrees.
Quat eulerDegrees(Vec3 degrees);
/// Euler angles in degrees (each in [0, 360)) that give `q`.
Vec3 toEulerDegrees(Quat q);
/// The rotation whose forward axis (+z) points along `forward` with its up axis towards
/// `up`; identity when `forward` is (nearly) zero.
Quat lookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));
/// Turns `from` towards `to` by at most `maxDegrees`.
Quat rotateTowards(Quat from, Quat to, float maxDegrees);
/// Moves `from` straight towards `to` by at most `maxStep`, landing exactly on `to`.
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
/// Unit vector, or zero for vectors of length 0.00001 or less.
Vec3 normalizedOrZero(Vec3 v);
/// Positions closer than this squared distance count as equal.
inline constexpr float kSamePositionSq = 1e-10f;
inline bool samePosition(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return glm::dot(d, d) < kSamePositionSq;
}
/// Rounds to the nearest integer, halves to the even one (how the game shows numbers).
int roundHalfEven(double v);

} // namespace eng
