/*
 * Start-up swaps in a private material copy; each frame then refreshes its curve offset and sets
 * its scroll from the clock.
 */
#include "game/cosmetics/textureMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/cosmetics/MaterialInstance.h"

namespace game {

void textureMove::start() {
    eng::Renderer* r = object().get<eng::Renderer>();
    rend = eng::Ref<eng::Renderer>(r, life());
    ownMaterial(r, shared_);
}

void textureMove::update() {
    eng::Renderer* r = rend.get();
    if (!r || !r->material) return;
    // The curve driver writes only to its listed materials, so this copy must fetch the offset
    // itself.
    followCurve(*r->material, shared_);
    r->material->setTextureOffset("_MainTex", eng::Vec2(0.0f, -(static_cast<float>(time().time) * scrollSpeed)));
}

} // namespace game
