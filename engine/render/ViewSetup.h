#pragma once
// The camera's view of the world and the curved-world bend, shared by drawing and culling.
//
// The world is left-handed as seen on screen: x right, y up, z forward. View space keeps
// those axes (the camera looks along +z), and the projection maps it to OpenGL's clip space.
#include "engine/components/CameraView.h"
#include "engine/core/Math.h"

namespace eng {

class Camera;
class Scene;

/// Depth at which a "_QOffset" component moves geometry by its own value: a vertex at view
/// depth d moves by offset x (d / kCurveDistance)^2. With offsets in -100..100 the road
/// bends about 45 m sideways or down at 300 m: gentle near the rider, hiding the far end.
inline constexpr float kCurveDistance = 450.0f;

/// Moves a view-space point by the curved-world offset (x and y of the offset are used).
inline Vec3 bendView(Vec3 viewPos, Vec2 offset) {
    const float k = viewPos.z / kCurveDistance;
    return viewPos + Vec3(offset * (k * k), 0.0f);
}

struct ViewSetup {
    Mat4 view{1.0f};
    Mat4 proj{1.0f};
    Vec3 eye{0.0f};
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    float tanHalfX = 1.0f;
    float tanHalfY = 1.0f;
    /// Picture pixels covered by one unit at depth 1 (for leaving out sub-pixel objects).
    float pixelsPerUnit = 1.0f;
};

/// View and projection of `camera` for a picture of `widthPx` x `heightPx`; the far plane is
/// the camera's, cut to `farLimit` when that is nearer.
ViewSetup makeView(const Camera& camera, int widthPx, int heightPx, float farLimit);

/// Whether a sphere (centre in view space, already bent) can be seen: inside the view and
/// at least a pixel across.
bool sphereVisible(const ViewSetup& view, Vec3 viewCentre, float radius);

/// Spheres smaller than this many pixels across are left out.
inline constexpr float kSmallestPixels = 1.0f;

} // namespace eng
