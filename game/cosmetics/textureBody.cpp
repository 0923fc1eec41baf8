/*
 * Scrolls a private material copy made at start-up, so other objects sharing the original stay
 * still.
 */
#include "game/cosmetics/textureBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/cosmetics/MaterialInstance.h"

namespace game {

void textureBody::start() {
    eng::Renderer* r = object().get<eng::Renderer>();
    rend = eng::Ref<eng::Renderer>(r, life());
    ownMaterial(r, shared_);
}

void textureBody::update() {
    eng::Renderer* r = rend.get();
    if (!r || !r->material) return;
    // Computed from the clock, not accumulated: at 10 s and speed 0.5, s is -5, so xrot 1 gives u
    // offset -5.
    const float s = -(static_cast<float>(time().time) * scrollSpeed);
    followCurve(*r->material, shared_);
    r->material->setTextureOffset("_MainTex", eng::Vec2(xrot * s, yrot * s));
}

} // namespace game
