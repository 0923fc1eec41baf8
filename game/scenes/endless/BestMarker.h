#pragma once
// Where the player's longest endless run ended: a glowing gold gate across the deck at
// that distance, two posts on the rails and a banner between them, with "BEST" and the
// distance on the HUD while the gate is ahead. Nothing meets it.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/scenes/kit/Materials.h"

namespace game::scenes::endless {

inline constexpr eng::Vec4 kBestMarkerColor{1.6f, 1.15f, 0.2f, 1.0f};

/// The HUD's words for a best run that ended `metres` along, e.g. "BEST 1234 M".
[[nodiscard]] std::string bestMarkerWords(double metres);

/// Adds the gate "BestMarker" at z = `metres`, drawn with the scene's glowing material so it
/// bends with the world.
eng::GameObject& addBestMarker(eng::Scene& scene, double metres, const kit::Materials& mats);

} // namespace game::scenes::endless
