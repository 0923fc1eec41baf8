#include "game/scenes/endless/Tiles.h"

#include <random>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/components/Renderer.h"
#include "engine/components/Shapes.h"
#include "engine/physics/BoxVolume.h"
#include "game/models/TrackSurfaces.h"
#include "game/scenes/kit/Pickups.h"
#include "game/scenes/kit/SceneObjects.h"

namespace game::scenes::endless {

namespace {

using eng::Mesh;
using eng::Vec3;
using eng::Vec4;

constexpr float kTileLength = 250.0f;
constexpr float kFloorLength = 50.0f;
constexpr float kGroundY = -40.0f;

eng::Mat4 at(Vec3 p) { return glm::translate(eng::Mat4(1.0f), p); }

/// `m` with only the faces whose outward normal passes `keep`.
template <class Keep>
Mesh withFaces(Mesh m, Keep keep) {
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
        if (!keep(glm::normalize(glm::cross(b - a, c - a)))) continue;
        kept.insert(kept.end(), {m.indices[i], m.indices[i + 1], m.indices[i + 2]});
    }
    m.indices = std::move(kept);
    return m;
}

/// Mesas and rock needles of the desert, rising from the ground on both sides.
void desertScenery(Mesh& m, std::minstd_rand& rng, const kit::Palette& p) {
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 3; ++i) {
            const float x = side * (58.0f + 80.0f * u(rng));
            const float z = 40.0f + 170.0f * u(rng);
            const float w = 20.0f + 35.0f * u(rng), d = 20.0f + 40.0f * u(rng), h = 45.0f + 45.0f * u(rng);
            const Vec4 body = u(rng) < 0.5f ? p.sceneryA : p.sceneryB;
            m.append(eng::shapes::box({w, h, d}, body), at({x, kGroundY + h * 0.5f, z}));
            m.append(eng::shapes::box({w * 0.7f, 6.0f, d * 0.7f}, p.sceneryB), at({x, kGroundY + h + 3.0f, z}));
        }
        const float x = side * (28.0f + 12.0f * u(rng));
        const float h = 30.0f + 25.0f * u(rng);
        m.append(eng::shapes::cone(3.5f, h, 7, p.sceneryA), at({x, kGroundY, 60.0f + 130.0f * u(rng)}));
        m.append(eng::shapes::cylinder(0.8f, 9.0f, 6, p.sceneryC), at({side * 17.0f, kGroundY + 4.5f, 125.0f}));
    }
}

/// Dark towers with glowing window bands and roof lights.
void neonScenery(Mesh& m, std::minstd_rand& rng, const kit::Palette& p) {
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 4; ++i) {
            const float x = side * (40.0f + 60.0f * u(rng));
            const float z = 30.0f + 190.0f * u(rng);
            const float w = 14.0f + 16.0f * u(rng), h = 60.0f + 110.0f * u(rng);
            // Only faces that can be seen: the tower stands on the ground, and a band's top and
            // bottom are 15 cm ledges. A city tile has hundreds of them; each triangle costs a
            // software rasterizer its setup whatever its size.
            m.append(withFaces(eng::shapes::box({w, h, w}, p.sceneryA), [](Vec3 n) { return n.y > -0.99f; }),
                     at({x, kGroundY + h * 0.5f, z}));
            const Vec4 band = u(rng) < 0.5f ? p.sceneryB : p.sceneryC;
            const Mesh ring = withFaces(eng::shapes::box({w + 0.3f, 1.2f, w + 0.3f}, band),
                                        [](Vec3 n) { return std::abs(n.y) < 0.01f; });
            for (float y = 12.0f; y < h - 4.0f; y += 14.0f) m.append(ring, at({x, kGroundY + y, z}));
            m.append(eng::shapes::sphere(1.2f, 2, 4, p.sceneryC), at({x, kGroundY + h + 1.5f, z}));
        }
        // Street lamps along the deck edge.
        for (float z : {60.0f, 185.0f}) {
            m.append(eng::shapes::box({0.3f, 7.0f, 0.3f}, Vec4(0.2f, 0.2f, 0.25f, 1)), at({side * 12.6f, 1.5f, z}));
            m.append(eng::shapes::box({1.6f, 0.3f, 0.6f}, p.sceneryC), at({side * 12.0f, 5.0f, z}));
        }
    }
}

eng::MeshPtr sceneryMesh(std::size_t tileIndex, Scenery scenery, const kit::Palette& p) {
    std::minstd_rand rng(static_cast<std::uint32_t>(1000 + 37 * tileIndex));
    Mesh m;
    if (scenery == Scenery::DesertMesas) desertScenery(m, rng, p);
    else neonScenery(m, rng, p);
    return std::make_shared<Mesh>(std::move(m));
}

/// Builds a template from layout items, with an optional scenery mesh.
eng::Prefab itemsTemplate(const TrackKitPtr& kit, const TileSpec& tile, eng::MeshPtr scenery) {
    return eng::makePrefab(tile.name, [kit, tile, scenery](eng::Scene& s) -> eng::GameObject& {
        eng::GameObject& root = s.create(tile.name);
        for (const Item& it : tile.items) addItem(s, root, it, *kit);
        if (scenery) kit::meshObject(s, "Scenery", &root, scenery, kit->mats.solid);
        return root;
    });
}

/// Length of the pieces long things along the track are cut into. The curved-world bend is
/// worked out per vertex and grows with the square of the depth, so between two vertices an
/// edge takes the straight chord: over 50 m at the strongest bend the chord strays 0.3 m
/// from the curve, over 10 m about 1 cm. Things lying on the road (its markings, kerbs,
/// rails, the riders) stay on it only if it and they are cut alike.
constexpr float kPiece = 10.0f;

/// A bar of `size` (x, y) along the whole tile at (x, y centre), in kPiece pieces, with only
/// the faces that `keep` passes.
template <class Keep>
void bar(Mesh& m, eng::Vec2 size, eng::Vec2 at2, Vec4 color, Keep keep) {
    const Mesh piece = withFaces(eng::shapes::box({size.x, size.y, kPiece}, color), keep);
    for (float z = kPiece * 0.5f; z < kFloorLength; z += kPiece) m.append(piece, at({at2.x, at2.y, z}));
}

/// A flat strip facing up, `width` across at x, along the whole tile at height y, in pieces.
void strip(Mesh& m, float x, float width, float y, Vec4 color) {
    const Mesh piece = eng::shapes::quad({width, kPiece}, color);
    for (float z = kPiece * 0.5f; z < kFloorLength; z += kPiece) m.append(piece, at({x, y, z}));
}

/// The deck's sides, kerbs, support pillar and the rails of the train lanes. Only what can
/// be seen: the road covers the deck's top, and tiles meet end to end.
eng::MeshPtr deckMesh(const TrackKit& kit) {
    const kit::Palette& p = kit.palette;
    auto sideways = [](Vec3 n) { return std::abs(n.x) > 0.99f; };
    auto upOrSideways = [](Vec3 n) { return n.y > 0.99f || std::abs(n.x) > 0.99f; };
    Mesh m;
    bar(m, {24.0f, 1.9f}, {0.0f, -1.0f}, p.deck, sideways);
    // Kerbs as white strips just above the road (at the lift of its markings).
    for (float side : {-1.0f, 1.0f}) strip(m, side * 11.85f, 0.3f, models::kMarkingsLift, Vec4(0.9f, 0.9f, 0.9f, 1));
    // Low red guard rails on the deck's edges: riding into one ends the run (RoadEdge).
    for (float side : {-1.0f, 1.0f})
        bar(m, {0.25f, 0.55f}, {side * (kRailX - 0.125f), 0.275f}, kRailColor, upOrSideways);
    m.append(withFaces(eng::shapes::box({5.0f, 38.0f, 5.0f}, p.deck * Vec4(0.8f, 0.8f, 0.8f, 1)),
                       [](Vec3 n) { return std::abs(n.y) < 0.01f; }),
             at({0, -21.0f, 25.0f}));
    for (int lane : kit.layout.trainLanes) {
        const float x = kLaneX[lane];
        for (float dx : {-0.75f, 0.75f}) bar(m, {0.14f, 0.1f}, {x + dx, 0.05f}, p.rail, upOrSideways);
        const Mesh sleeper = eng::shapes::quad({2.4f, 0.5f}, Vec4(0.35f, 0.25f, 0.18f, 1));
        for (float z = 2.5f; z < kFloorLength; z += 5.0f) m.append(sleeper, at({x, 0.04f, z}));
    }
    return std::make_shared<Mesh>(std::move(m));
}

} // namespace

std::vector<eng::Prefab> trackTiles(const TrackKitPtr& kit) {
    std::vector<eng::Prefab> out;
    for (std::size_t i = 0; i < kit->layout.tiles.size(); ++i)
        out.push_back(itemsTemplate(kit, kit->layout.tiles[i], sceneryMesh(i, kit->layout.scenery, kit->palette)));
    return out;
}

std::vector<eng::Prefab> pickupGroupTemplates(const TrackKitPtr& kit) {
    std::vector<eng::Prefab> out;
    for (const TileSpec& g : kit->layout.pickupGroups) out.push_back(itemsTemplate(kit, g, nullptr));
    return out;
}

std::vector<eng::Prefab> coinLines(const TrackKitPtr& kit) {
    std::vector<TileSpec> lines;
    for (int lane = 0; lane < 4; ++lane)
        lines.push_back({"CoinLine" + std::to_string(lane), {{Piece::CoinRun, lane, 5.0f}}});
    lines.push_back({"CoinZigRight", {{Piece::CoinRun, 1, 5.0f}}});
    lines.push_back({"CoinZigLeft", {{Piece::CoinRun, 2, 5.0f}}});
    for (int i = 0; i < 3; ++i) lines.push_back({"NoCoins" + std::to_string(i), {}});
    std::vector<eng::Prefab> out;
    for (const TileSpec& line : lines) {
        const bool zig = line.name.rfind("CoinZig", 0) == 0;
        out.push_back(eng::makePrefab(line.name, [kit, line, zig](eng::Scene& s) -> eng::GameObject& {
            eng::GameObject& root = s.create(line.name);
            if (!zig) {
                for (const Item& it : line.items) addItem(s, root, it, *kit);
                return root;
            }
            // A zigzag: five coins drifting from one inner lane to the other.
            const float from = kLaneX[line.items[0].lane], to = line.items[0].lane == 1 ? kLaneX[2] : kLaneX[1];
            for (int i = 0; i < 5; ++i) {
                const float t = static_cast<float>(i) / 4.0f;
                kit::addCoin(s, root, {from + (to - from) * t, 1.0f, 5.0f + 8.0f * static_cast<float>(i)}, *kit);
            }
            return root;
        }));
    }
    out.push_back(eng::makePrefab("TeleLine", [kit](eng::Scene& s) -> eng::GameObject& {
        eng::GameObject& root = s.create("TeleLine");
        kit::addTelePickup(s, root, kTelePortal, *kit);
        // Coins along the flight, collected on the way.
        for (float z = 15.0f; z < kTeleGate.z - 5.0f; z += 10.0f) kit::addCoin(s, root, {0.0f, 1.0f, z}, *kit);
        kit::addTeleTarget(s, root, kTeleGate, *kit);
        return root;
    }));
    return out;
}

eng::Prefab floorTile(const TrackKitPtr& kit) {
    const eng::MeshPtr deck = deckMesh(*kit);
    const eng::MeshPtr road = models::roadSurface();
    const eng::MeshPtr markings = models::roadMarkings();
    const models::GroundLook look =
        kit->layout.scenery == Scenery::NeonCity ? models::GroundLook::NeonGrid : models::GroundLook::Dunes;
    const eng::MeshPtr ground = models::groundTile(look, 12.0f, 350.0f, kFloorLength);
    return eng::makePrefab("Floor", [kit, deck, road, markings, ground](eng::Scene& s) -> eng::GameObject& {
        eng::GameObject& root = s.create("Floor");
        root.add<eng::BoxVolume>(Vec3(24.0f, 2.0f, kFloorLength), Vec3(0.0f, -1.0f, kFloorLength * 0.5f));
        kit::meshObject(s, "Road", &root, road, kit->mats.road, {0, 0, kFloorLength * 0.5f});
        kit::meshObject(s, "Markings", &root, markings, kit->mats.road, {0, 0, kFloorLength * 0.5f});
        kit::meshObject(s, "Deck", &root, deck, kit->mats.solid);
        kit::meshObject(s, "Ground", &root, ground, kit->mats.ground, {0, kGroundY, kFloorLength * 0.5f});
        return root;
    });
}

static_assert(kTileLength == 250.0f, "tiles are 250 long: the row slots assume it");

} // namespace game::scenes::endless
