#include "game/cameras/CameraClearance.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

void CameraClearance::start() {
    local_ = transform().localPosition();
    localTurn_ = transform().localRotation();
}

bool CameraClearance::wreck(const eng::GameObject& o) const {
    for (const eng::GameObject* p = &o; p; p = p->transform().parent() ? &p->transform().parent()->object() : nullptr)
        if (p->tag() == "Player" || p->tag() == focusTag) return true;
    return false;
}

float CameraClearance::firstBlock(eng::Vec3 from, eng::Vec3 at) {
    const float length = glm::length(at - from);
    if (length <= 0.0f) return 0.0f;
    for (const eng::RaycastHit& hit : scene().physics().sphereCastAll(from, radius, (at - from) / length, length)) {
        // What the focus point itself is in (the drone hovering over the wreck) is met at 0:
        // it does not stop the view; the camera's own spot is checked apart.
        if (hit.distance <= 0.0f || !hit.object || wreck(*hit.object)) continue;
        return hit.distance;
    }
    return length;
}

bool CameraClearance::clearView(eng::Vec3 from, eng::Vec3 at) {
    if (firstBlock(from, at) < glm::length(at - from)) return false;
    for (const eng::GameObject* o : scene().physics().overlapSphere(at, radius, false))
        if (!wreck(*o)) return false;
    return true;
}

void CameraClearance::lateUpdate() {
    transform().setLocalPosition(local_);
    transform().setLocalRotation(localTurn_);
    const eng::GameObject* focus = findWithTag(focusTag);
    if (!focus) return;
    const eng::Vec3 from = focus->transform().position() + eng::Vec3(0.0f, focusHeight, 0.0f);
    const eng::Vec3 place = transform().position();
    const eng::Vec3 up(0.0f, 1.0f, 0.0f);

    // The lowest clear height, else the nearest clear point along the line.
    float lift = -1.0f, in = 0.0f;
    for (float l = 0.0f; l <= maxLift + 1e-3f && lift < 0.0f; l += liftStep)
        if (clearView(from, place + up * l)) lift = l;
    if (lift < 0.0f) {
        lift = 0.0f;
        const float length = glm::length(place - from);
        in = std::clamp(length - firstBlock(from, place) + radius, 0.0f, std::max(0.0f, length - nearest));
    }
    // Away from its place at once, back at an easy pace (where that way is clear too).
    const float back = easeBackSpeed * time().unscaledDeltaTime;
    const eng::Vec3 dir = glm::normalize(place - from);
    const auto spot = [&](float l, float i) { return place + up * l - dir * i; };
    const float easedLift = std::max(lift, lift_ - back), easedIn = std::max(in, in_ - back);
    const bool easedClear = clearView(from, spot(easedLift, easedIn));
    lift_ = easedClear ? easedLift : lift;
    in_ = easedClear ? easedIn : in;
    if (lift_ <= 0.0f && in_ <= 0.0f) return;
    transform().setPosition(spot(lift_, in_));
    if (lift_ > 0.0f) transform().lookAt(from);
}

} // namespace game
