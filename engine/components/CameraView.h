#pragma once
// The camera's view set-up in the headless engine: which camera shows the picture, its
// view and projection matrices, and the ray through a pointer position. The renderer's
// ViewSetup is built from the same matrices, so a pointer ray meets what the picture shows.
//
// The world is left-handed as seen on screen: x right, y up, z forward; the camera looks
// along its own +z. Screen pixels have their origin top-left, y going down.
#include "engine/core/Device.h"
#include "engine/core/Math.h"

namespace eng {

class Camera;
class Scene;
struct Ray;

/// The enabled camera on an active object with the highest depth (ties: the first made), or
/// nullptr.
Camera* activeCamera(const Scene& scene);

/// World-to-view matrix of the camera (its placement, without scale, inverted).
Mat4 cameraView(const Camera& camera);
/// View-to-clip projection for a picture of `aspect` (width / height), between `nearClip`
/// and `farClip`.
Mat4 cameraProjection(const Camera& camera, float aspect, float nearClip, float farClip);

/// The ray from the camera through pointer position `pixel` on a screen of `screen` pixels:
/// it starts on the near plane and its direction is unit length.
Ray screenPointToRay(const Camera& camera, Vec2 pixel, Screen screen);
/// Where a world point shows on the screen: x, y in pixels from the top-left, z the depth
/// along the camera's forward axis.
Vec3 worldToScreenPoint(const Camera& camera, Vec3 world, Screen screen);

} // namespace eng
