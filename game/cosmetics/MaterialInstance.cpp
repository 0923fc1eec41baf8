/*
 * Detaches a renderer from its shared material, then lets the copy keep taking the curve offset
 * from it.
 */
#include "game/cosmetics/MaterialInstance.h"

namespace game {

eng::Material* ownMaterial(eng::Renderer* renderer, eng::MaterialPtr& shared) {
    if (!renderer || !renderer->material) return nullptr;
    shared = renderer->material;
    // Call once per renderer: a second call would put the first copy in `shared`.
    renderer->material = std::make_shared<eng::Material>(*shared);
    return renderer->material.get();
}

void followCurve(eng::Material& own, const eng::MaterialPtr& shared) {
    if (shared && shared.get() != &own && shared->hasVector("_QOffset"))
        own.setVector("_QOffset", shared->getVector("_QOffset"));
}

} // namespace game
