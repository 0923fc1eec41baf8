#pragma once
// The pickups every riding mode lays (the endless track, the arena): discs, speed boosts,
// magnets, coins and the teleport's portal and landing gate, each a trigger sphere tagged
// by what it gives ("disc", "speed", "magnet", "coin", "tele", "finaltele").
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/scenes/kit/Kit.h"

namespace game::scenes::kit {

/// Coin sphere: trigger radius and attraction speed.
inline constexpr float kCoinRadius = 0.7f;
inline constexpr float kCoinMagnetSpeed = 60.0f;

/// The pickups that give a power.
enum class Pickup { Disc, Speed, Magnet };

/// A disc, speed or magnet pickup centred at local `pos` under `parent`.
void addPickup(eng::Scene& scene, eng::GameObject& parent, Pickup pickup, eng::Vec3 pos, const Kit& kit);
/// A coin at local `pos` under `parent`.
eng::GameObject& addCoin(eng::Scene& scene, eng::GameObject& parent, eng::Vec3 pos, const Kit& kit);
/// A teleport pickup ("tele") at local `pos`.
eng::GameObject& addTelePickup(eng::Scene& scene, eng::GameObject& parent, eng::Vec3 pos, const Kit& kit);
/// The teleport target ("finaltele") at local `pos`.
eng::GameObject& addTeleTarget(eng::Scene& scene, eng::GameObject& parent, eng::Vec3 pos, const Kit& kit);

} // namespace game::scenes::kit
