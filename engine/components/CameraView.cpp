/*
 * Picks the camera to show and converts between screen pixels and world points. Both conversions
 * go through viewProjection, one of them inverted, so a ray through a pixel and a point projected
 * onto it agree. No matrix is cached: each call rebuilds them from the camera's transform and
 * fields.
 */
#include "engine/components/CameraView.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/components/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {

float aspectOf(Screen s) {
    const float a = s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.0f;
    return a > 0.0f ? a : 1.0f;
}

// Near stays at 0.01 or more and far at least 1 beyond it, since a zero near distance or equal
// planes would leave a projection that cannot be inverted.
float nearOf(const Camera& c) { return std::max(c.nearClip, 0.01f); }
float farOf(const Camera& c) { return std::max(c.farClip, nearOf(c) + 1.0f); }

Mat4 viewProjection(const Camera& camera, Screen screen) {
    return cameraProjection(camera, aspectOf(screen), nearOf(camera), farOf(camera)) * cameraView(camera);
}

} // namespace

Camera* activeCamera(const Scene& scene) {
    Camera* best = nullptr;
    for (Camera* c : scene.all<Camera>()) {
        if (!c->isActiveAndEnabled() || c->object().destroyPending()) continue;
        // Strictly greater, so on equal depth the camera listed earlier stays.
        if (!best || c->depth > best->depth) best = c;
    }
    return best;
}

Mat4 cameraView(const Camera& camera) {
    const Transform& t = camera.transform();
    const Mat4 world = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(glm::normalize(t.rotation()));
    return glm::inverse(world);
}

Mat4 cameraProjection(const Camera& camera, float aspect, float nearClip, float farClip) {
    const float fov = glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f));
    return glm::perspectiveLH_NO(fov, aspect > 0.0f ? aspect : 1.0f, nearClip, farClip);
}

Ray screenPointToRay(const Camera& camera, Vec2 pixel, Screen screen) {
    const float w = static_cast<float>(std::max(screen.width, 1)), h = static_cast<float>(std::max(screen.height, 1));
    // Pixel y runs down and clip y up, hence the flip: on 800 by 600, pixel (200, 150) becomes
    // (-0.5, 0.5).
    const Vec2 ndc(2.0f * pixel.x / w - 1.0f, 1.0f - 2.0f * pixel.y / h);
    const Mat4 inverse = glm::inverse(viewProjection(camera, screen));
    Vec4 nearPoint = inverse * Vec4(ndc, -1.0f, 1.0f);
    Vec4 farPoint = inverse * Vec4(ndc, 1.0f, 1.0f);
    const Vec3 a = Vec3(nearPoint) / nearPoint.w, b = Vec3(farPoint) / farPoint.w;
    return Ray{a, normalizedOrZero(b - a)};
}

Vec3 worldToScreenPoint(const Camera& camera, Vec3 world, Screen screen) {
    const Vec4 clip = viewProjection(camera, screen) * Vec4(world, 1.0f);
    const float w = static_cast<float>(std::max(screen.width, 1)), h = static_cast<float>(std::max(screen.height, 1));
    // Behind the camera clip.w is negative and x and y come out mirrored, so callers need the
    // returned depth to tell. At exactly 0 the point maps to the screen centre.
    const Vec3 ndc = clip.w != 0.0f ? Vec3(clip) / clip.w : Vec3(0.0f);
    const float depth = (cameraView(camera) * Vec4(world, 1.0f)).z;
    return {(ndc.x + 1.0f) * 0.5f * w, (1.0f - ndc.y) * 0.5f * h, depth};
}

} // namespace eng
