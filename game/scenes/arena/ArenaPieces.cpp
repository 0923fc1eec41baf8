/*
 * Makes the arena's smaller parts: the pickups placed from ArenaLayout.h, the glow under a bike
 * and the prefabs for trail segments. segmentTemplate puts each segment on a layer according to
 * whose trail it belongs to, and separateLayers decides which of those layers ignore each other,
 * so the two have to be changed together.
 */
#include "game/scenes/arena/ArenaPieces.h"

#include <cmath>

#include "engine/components/Renderer.h"
#include "engine/components/Shapes.h"
#include "engine/physics/BoxVolume.h"
#include "game/duel/trailSuicide.h"
#include "game/scenes/arena/ArenaLayout.h"

namespace game::scenes::arena {

namespace {

using eng::Vec3;
using Piece = endless::Piece;

constexpr int kCoinsPerRing = 8;
constexpr float kCoinRingRadius = 6.0f;
constexpr float kPickupHeight = 1.0f;

void coinRing(eng::Scene& s, eng::GameObject& holder, Vec3 centre, const endless::Kit& kit) {
    for (int i = 0; i < kCoinsPerRing; ++i) {
        // Eight coins stand 45 degrees apart: coin 0 at +x, coin 2 at +z, each 6 units from the
        // centre. The cast keeps the division from being done in whole numbers.
        const float a = 6.2831853f * static_cast<float>(i) / kCoinsPerRing;
        endless::addCoin(
            s, holder, centre + Vec3(std::cos(a) * kCoinRingRadius, kPickupHeight, std::sin(a) * kCoinRingRadius), kit);
    }
}

/// What a segment draws: a slim six-sided post shading from a dim foot to a bright top.
/// Laid a frame apart, the posts of a trail overlap into one smooth glowing ribbon with a
/// hot edge, drawn as one instanced call per colour (about as many vertices as a box).
eng::MeshPtr ribbonPiece(eng::Vec4 color) {
    const float h = kSegmentSize.y;
    eng::Mesh m = eng::shapes::cylinder(kRibbonRadius, h, 6, color);
    const glm::vec3 base(color);
    // Makes sure there is one colour per vertex before the loop writes them by index.
    m.colors.resize(m.positions.size());
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
        const float t = m.positions[i].y / h + 0.5f; // 0 at the foot, 1 at the top
        // Squaring t holds the brightness near the top: a vertex halfway up would get about 0.54
        // of the base colour, where a straight blend would give 0.78. Alpha is set to 1 whatever
        // `color` carries.
        m.colors[i] = eng::Vec4(glm::mix(base * 0.3f, base * 1.25f, t * t), 1.0f);
    }
    return std::make_shared<eng::Mesh>(std::move(m));
}

} // namespace

void addUnderglow(eng::Scene& s, eng::GameObject& bike, const endless::Kit& kit, eng::Vec4 color) {
    auto mesh = std::make_shared<eng::Mesh>(eng::shapes::quad({1.4f, 2.6f}, eng::Vec4(glm::vec3(color) * 0.7f, 1.0f)));
    // At 0.04 it lies above the grid lines, which are at 0.02, and as a child it travels with the
    // bike.
    endless::meshObject(s, "Underglow", &bike, mesh, kit.mats.glow, {0.0f, 0.04f, 0.0f});
}

void addPickups(eng::Scene& s, const endless::Kit& kit) {
    eng::GameObject& holder = s.create("Pickups");
    for (Vec3 c : kCoinRings) coinRing(s, holder, c, kit);
    for (Vec3 p : kDiscs) endless::addPickup(s, holder, Piece::Disc, p + Vec3(0, kPickupHeight, 0), kit);
    for (Vec3 p : kSpeeds) endless::addPickup(s, holder, Piece::Speed, p + Vec3(0, kPickupHeight, 0), kit);
    for (Vec3 p : kMagnets) endless::addPickup(s, holder, Piece::Magnet, p + Vec3(0, kPickupHeight, 0), kit);
    endless::addTelePickup(s, holder, kTeleGate + Vec3(0, 1.2f, 0), kit);
    endless::addTeleTarget(s, holder, kTeleTarget, kit);
}

// Trail segments ignore each other, whoever laid them; the loops cover both mixed pairs and each
// layer with itself. Opponents also ignore opponents' trails, so they can cross their own and one
// another's. The pair of opponents and the rider's trail is left untouched.
void separateLayers(eng::Scene& scene) {
    eng::PhysicsWorld& physics = scene.physics();
    for (int a : {kTrailLayer, kRivalTrailLayer})
        for (int b : {kTrailLayer, kRivalTrailLayer}) physics.setLayersMeet(a, b, false);
    physics.setLayersMeet(kRivalLayer, kRivalTrailLayer, false);
}

// Mesh and material are captured as shared pointers, so the prefab does not depend on `kit`
// staying alive and its segments all draw the same mesh, as instancing needs.
eng::Prefab segmentTemplate(const endless::Kit& kit, eng::Vec4 color, bool opponent) {
    eng::MeshPtr mesh = ribbonPiece(color);
    eng::MaterialPtr glow = kit.mats.glow;
    return eng::makePrefab(opponent ? "EnemyTrailSegment" : "TrailSegment",
                           [mesh, glow, opponent](eng::Scene& s) -> eng::GameObject& {
                               eng::GameObject& g = s.create(opponent ? "EnemyTrailSegment" : "TrailSegment");
                               // An opponent's segment carries the same tag as the solid blocks
                               // from addBlocks.
                               g.setTag(opponent ? "obstacle" : "Player");
                               auto& v = g.add<eng::BoxVolume>(kSegmentVolume);
                               v.setTrigger(true);
                               v.setLayer(opponent ? kRivalTrailLayer : kTrailLayer);
                               v.setKeptStill(true); // carried to the head, never moving between
                               g.add<eng::MeshHolder>().mesh = mesh;
                               g.add<eng::Renderer>().material = glow;
                               if (opponent) g.add<trailSuicide>(); // goes with its opponent
                               return g;
                           });
}

} // namespace game::scenes::arena
