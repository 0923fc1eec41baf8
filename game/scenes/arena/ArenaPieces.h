#pragma once
// The arena's pickups and the segments of its light trails. Trail segments are trigger
// boxes on collision layers of their own, which do not meet each other: a paused match
// piles 300 segments of each trail at one point, and those piles must cost nothing. Nor do
// opponents meet opponents' segments (an opponent dies only on the player's trail, and an
// opponent sliding along its own trail as it turns would be tested against it every frame).
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "game/models/Models.h"
#include "game/scenes/kit/Kit.h"

namespace game::scenes::arena {

/// Collision layers: the player's trail segments, the opponents' trail segments, opponents.
inline constexpr int kTrailLayer = 1;
inline constexpr int kRivalTrailLayer = 2;
inline constexpr int kRivalLayer = 3;
/// Which of the arena's layers do not meet.
void separateLayers(eng::Scene& scene);
/// Trail segment: a slim glowing post centred where it is laid (a trail object sits half the
/// post's height above the floor), its trigger box a little wider than the post.
inline constexpr eng::Vec3 kSegmentSize{0.5f, 1.3f, 0.5f};
inline constexpr eng::Vec3 kSegmentVolume{0.7f, 1.3f, 0.7f};
/// Radius of the post a segment draws: wide enough that posts a frame apart at top speed
/// still meet in one ribbon.
inline constexpr float kRibbonRadius = 0.26f;

/// A flat glow under a bike in its rider's colour and the shape of its mark, so a dark bike
/// reads on the dark floor, and reads as whose without its colour: the plate lies this high
/// over the bike's foot.
inline constexpr float kUnderglowHeight = 0.04f;
[[nodiscard]] eng::Mesh underglow(eng::Vec4 color, models::RiderMark mark);
/// The underglow as an object under `bike`.
void addUnderglow(eng::Scene& scene, eng::GameObject& bike, const kit::Kit& kit, eng::Vec4 color,
                  models::RiderMark mark);
/// Coin rings, discs, speed and magnet pickups, the teleport gate and its target.
void addPickups(eng::Scene& scene, const kit::Kit& kit);
/// What a segment draws: a slim six-sided post of `color` striped as the mark's trail is.
[[nodiscard]] eng::MeshPtr trailPost(eng::Vec4 color, models::RiderMark mark);
/// A trail segment of `color`, striped as `mark`'s. The player's segments are tagged
/// "Player" (they kill the opponents that touch them), an opponent's "obstacle" (they crash
/// the rider). None casts the blob shadow that the renderer lays under a "Player".
[[nodiscard]] eng::Prefab segmentTemplate(const kit::Kit& kit, eng::Vec4 color, models::RiderMark mark, bool opponent);

} // namespace game::scenes::arena
