#pragma once
// The endless-run scenes: scene 7 (desert sunset) and scene 8 (neon night), one builder
// over two variants of look and layout.
#include "game/scenes/endless/Variant.h"

namespace eng {
class Scene;
} // namespace eng

namespace game {

/// Fills `scene` with the endless run of `variant`.
void buildEndlessScene(eng::Scene& scene, const scenes::endless::Variant& variant);
/// The two variants, as the scene table lists them.
void buildEndlessDesertScene(eng::Scene& scene);
void buildEndlessNightScene(eng::Scene& scene);

} // namespace game
