#pragma once
// The endless-run scenes: scene 7 (desert sunset) and scene 8 (neon night), one builder
// over two variants of look and layout.
#include "game/scenes/endless/Variant.h"

namespace eng {
class Engine;
class Scene;
} // namespace eng

namespace game {

/// Build indices of the endless run.
inline constexpr int kEndlessScene = 7;
inline constexpr int kEndlessNightScene = 8;

/// Fills `scene` with the endless run of `variant`.
void buildEndlessScene(eng::Scene& scene, const scenes::endless::Variant& variant);
/// Registers scenes 7 and 8.
void registerEndlessScenes(eng::Engine& engine);

} // namespace game
