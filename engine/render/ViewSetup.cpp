/*
 * Builds the numbers that drawing and culling share for one camera, and tests view-space spheres
 * against them. The tangents and pixel scale worked out by makeView are what sphereVisible uses,
 * so culling follows the same clip range and field of view as the projection.
 */
#include "engine/render/ViewSetup.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/components/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

ViewSetup makeView(const Camera& camera, int widthPx, int heightPx, float farLimit) {
    float aspect = heightPx > 0 ? static_cast<float>(widthPx) / static_cast<float>(heightPx) : 1.0f;
    ViewSetup v;
    v.eye = camera.transform().position();
    v.view = cameraView(camera);
    v.nearClip = std::max(camera.nearClip, 0.01f);
    // Keeps the depth range at least 1 deep: near 0.3 with a limit of 0.5 gives far 1.3.
    v.farClip = std::max(std::min(camera.farClip, farLimit), v.nearClip + 1.0f);
    const float fov = glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f));
    // A zero width would otherwise give a projection with no horizontal extent.
    if (!(aspect > 0.0f)) aspect = 1.0f;
    v.tanHalfY = std::tan(fov * 0.5f);
    v.tanHalfX = v.tanHalfY * aspect;
    v.pixelsPerUnit = static_cast<float>(std::max(heightPx, 1)) / (2.0f * v.tanHalfY);
    v.proj = cameraProjection(camera, aspect, v.nearClip, v.farClip);
    return v;
}

bool sphereVisible(const ViewSetup& v, Vec3 c, float r) {
    if (c.z + r < v.nearClip || c.z - r > v.farClip) return false;
    // The pixel diameter test with the division by depth multiplied out. At 500 pixels per unit,
    // radius 0.1 is dropped beyond depth 100. Spheres reaching the eye's plane skip it.
    if (c.z > r && 2.0f * r * v.pixelsPerUnit < kSmallestPixels * c.z) return false;
    // Side planes through the eye; inward normals (not normalised: scale r to match).
    const float lenX = std::sqrt(1.0f + v.tanHalfX * v.tanHalfX);
    const float lenY = std::sqrt(1.0f + v.tanHalfY * v.tanHalfY);
    // With tanHalfX 1 and radius 1 the bound is about -1.41: at depth 5, x = -6 gives -1 and
    // stays, x = -7 gives -2 and is dropped.
    if (c.x + c.z * v.tanHalfX < -r * lenX) return false;
    if (-c.x + c.z * v.tanHalfX < -r * lenX) return false;
    if (c.y + c.z * v.tanHalfY < -r * lenY) return false;
    if (-c.y + c.z * v.tanHalfY < -r * lenY) return false;
    return true;
}

} // namespace eng
