#pragma once
// The object's own copy of its renderer's material, for behaviours that animate one
// object's material without touching every object that shares it.
#include "engine/components/Material.h"
#include "engine/components/Renderer.h"

namespace game {

/// Gives `renderer` a private copy of its material (once) and returns the copy; null when
/// there is no renderer or material. `shared` receives the material it was copied from.
eng::Material* ownMaterial(eng::Renderer* renderer, eng::MaterialPtr& shared);

/// Keeps a private copy bending with the world: copies the shared material's "_QOffset"
/// (fed by the curved-world driver) into the copy.
void followCurve(eng::Material& own, const eng::MaterialPtr& shared);

} // namespace game
