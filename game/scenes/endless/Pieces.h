#pragma once
// The pieces the endless track is made of, as object factories: obstacles, trains, the
// moving box and the chaser; the pickups and coins on it are the scene kit's (kit/Pickups.h). Tags and volumes: hazards
// carry solid volumes tagged "obstacle" (or "gameover" for the toll arms), pickups trigger
// spheres tagged by what they give.
#include <memory>
#include <string>

#include "engine/components/Material.h"
#include "engine/components/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "game/scenes/kit/Kit.h"
#include "game/scenes/endless/Variant.h"

namespace game::scenes::endless {

/// The scene kit of an endless-run scene, with its track: the layout the tiles are laid
/// from and the circling crate's template.
struct TrackKit : kit::Kit {
    Layout layout;
    eng::Prefab movingBox; ///< the circling crate a Spinner releases
};
using TrackKitPtr = std::shared_ptr<TrackKit>;

/// Moving hazards float this far above the road, so that their volumes never touch the
/// floor (contacts with it would be computed every physics step for nothing).
inline constexpr float kClearOfFloor = 0.15f;
/// Crates are the model scaled down so that a pair stays 0.9 clear of the lane edges: the
/// line between the two inner lanes (x = 0, where teleport flights run) stays free.
inline constexpr float kCrateScale = 0.85f;
/// Toll arms span 4.4 of a lane's 6.
inline constexpr float kGateWidth = 4.4f;
/// Circling crate: speed along its heading and circle radius (turn rate = speed / radius);
/// the circle keeps the crate inside its lane.
inline constexpr float kSpinnerSpeed = 3.0f;
inline constexpr float kSpinnerRadius = 1.2f;

/// Adds one tile item under `parent` (lane centre x, local z).
void addItem(eng::Scene& scene, eng::GameObject& parent, const Item& item, const TrackKit& kit);
/// A two-car train heading along its own -z, tagged "obstacle".
[[nodiscard]] eng::Prefab trainTemplate(const TrackKitPtr& kit);
/// A crate that drives in a circle (MovingBox turned by a constant rotator).
[[nodiscard]] eng::Prefab movingBoxTemplate(const TrackKit& kit);
/// The chaser drone behind the rider, tagged "Enemy".
eng::GameObject& addChaser(eng::Scene& scene, eng::Vec3 pos, const TrackKit& kit);

} // namespace game::scenes::endless
