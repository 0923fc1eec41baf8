#include "game/scenes/arena/ArenaPieces.h"

#include <cmath>
#include <cstdint>

#include "engine/components/Renderer.h"
#include "engine/components/Shapes.h"
#include "engine/physics/BoxVolume.h"
#include "game/duel/trailSuicide.h"
#include "game/scenes/arena/ArenaLayout.h"
#include "game/scenes/kit/Pickups.h"
#include "game/scenes/kit/SceneObjects.h"

namespace game::scenes::arena {

namespace {

using eng::Vec3;
using kit::Pickup;

constexpr int kCoinsPerRing = 8;
constexpr float kCoinRingRadius = 6.0f;
constexpr float kPickupHeight = 1.0f;

void coinRing(eng::Scene& s, eng::GameObject& holder, Vec3 centre, const kit::Kit& kit) {
    for (int i = 0; i < kCoinsPerRing; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kCoinsPerRing;
        kit::addCoin(s, holder,
                     centre + Vec3(std::cos(a) * kCoinRingRadius, kPickupHeight, std::sin(a) * kCoinRingRadius), kit);
    }
}

} // namespace

eng::Mesh underglow(eng::Vec4 color, models::RiderMark mark) {
    eng::Mesh m;
    m.append(models::markPlate(mark, eng::Vec4(glm::vec3(color) * 0.7f, 1.0f)),
             glm::translate(eng::Mat4(1.0f), Vec3(0.0f, kUnderglowHeight, 0.0f)));
    return m;
}

void addUnderglow(eng::Scene& s, eng::GameObject& bike, const kit::Kit& kit, eng::Vec4 color, models::RiderMark mark) {
    kit::meshObject(s, "Underglow", &bike, std::make_shared<eng::Mesh>(underglow(color, mark)), kit.mats.glow);
}

void addPickups(eng::Scene& s, const kit::Kit& kit) {
    eng::GameObject& holder = s.create("Pickups");
    for (Vec3 c : kCoinRings) coinRing(s, holder, c, kit);
    for (Vec3 p : kDiscs) kit::addPickup(s, holder, Pickup::Disc, p + Vec3(0, kPickupHeight, 0), kit);
    for (Vec3 p : kSpeeds) kit::addPickup(s, holder, Pickup::Speed, p + Vec3(0, kPickupHeight, 0), kit);
    for (Vec3 p : kMagnets) kit::addPickup(s, holder, Pickup::Magnet, p + Vec3(0, kPickupHeight, 0), kit);
    kit::addTelePickup(s, holder, kTeleGate + Vec3(0, 1.2f, 0), kit);
    kit::addTeleTarget(s, holder, kTeleTarget, kit);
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

eng::MeshPtr trailPost(eng::Vec4 color, models::RiderMark mark) {
    // Laid a frame apart, the posts of a trail overlap into one smooth wall of light, drawn
    // as one instanced call per colour. Its lit rows glow from a bright foot to a hot top,
    // its unlit ones are dim, so the rows read as stripes along the wall. Rows alike are one
    // band; upright faces and the top only (the foot stands on the floor). The faces that
    // meet at a corner share it (its colour is its row's at its height, and the glow is
    // unlit), so a post's corners are shaded once each, not once per face: 19 to 79 corners
    // a post instead of 54 to 234, times 1200 posts in a full arena.
    const models::TrailStripes rows = models::trailStripes(mark);
    const float h = kSegmentSize.y, rowHeight = h / static_cast<float>(rows.size());
    const glm::vec3 base(color);
    const auto shade = [&](bool lit, float y) {
        const float t = y / h + 0.5f; // 0 at the foot, 1 at the top
        return eng::Vec4(lit ? glm::mix(base * 0.9f, base * 1.25f, t) : base * 0.12f, 1.0f);
    };
    eng::Mesh m;
    const auto corner = [](int i) {
        const float a = 6.2831853f * static_cast<float>(i % 6) / 6.0f;
        return Vec3(std::cos(a), 0.0f, std::sin(a));
    };
    /// Six corners round the post at height `y`, facing `up` or out; the first one's index.
    const auto ring = [&](float y, eng::Vec4 c, bool up) {
        const auto first = static_cast<std::uint32_t>(m.positions.size());
        for (int i = 0; i < 6; ++i) {
            m.positions.push_back(corner(i) * kRibbonRadius + Vec3(0.0f, y, 0.0f));
            m.normals.push_back(up ? Vec3(0.0f, 1.0f, 0.0f) : corner(i));
            m.colors.push_back(c);
        }
        return first;
    };
    std::size_t first = 0;
    while (first < rows.size()) {
        std::size_t last = first;
        while (last + 1 < rows.size() && rows[last + 1] == rows[first]) ++last;
        const float y0 = -h * 0.5f + rowHeight * static_cast<float>(first);
        const float y1 = -h * 0.5f + rowHeight * static_cast<float>(last + 1);
        const std::uint32_t foot = ring(y0, shade(rows[first], y0), false);
        const std::uint32_t head = ring(y1, shade(rows[first], y1), false);
        for (std::uint32_t i = 0; i < 6; ++i) {
            const std::uint32_t a = foot + i, b = foot + (i + 1) % 6, c = head + (i + 1) % 6, d = head + i;
            m.indices.insert(m.indices.end(), {a, c, b, a, d, c});
        }
        first = last + 1;
    }
    const eng::Vec4 top = shade(rows.back(), h * 0.5f);
    const std::uint32_t edge = ring(h * 0.5f, top, true);
    const auto centre = static_cast<std::uint32_t>(m.positions.size());
    m.positions.push_back({0.0f, h * 0.5f, 0.0f});
    m.normals.push_back({0.0f, 1.0f, 0.0f});
    m.colors.push_back(top);
    for (std::uint32_t i = 0; i < 6; ++i) m.indices.insert(m.indices.end(), {centre, edge + (i + 1) % 6, edge + i});
    return std::make_shared<eng::Mesh>(std::move(m));
}

eng::Prefab segmentTemplate(const kit::Kit& kit, eng::Vec4 color, models::RiderMark mark, bool opponent) {
    eng::MeshPtr mesh = trailPost(color, mark);
    eng::MaterialPtr glow = kit.mats.glow;
    return eng::makePrefab(opponent ? "EnemyTrailSegment" : "TrailSegment",
                           [mesh, glow, opponent](eng::Scene& s) -> eng::GameObject& {
                               eng::GameObject& g = s.create(opponent ? "EnemyTrailSegment" : "TrailSegment");
                               g.setTag(opponent ? "obstacle" : "Player");
                               auto& v = g.add<eng::BoxVolume>(kSegmentVolume);
                               v.setTrigger(true);
                               v.setLayer(opponent ? kRivalTrailLayer : kTrailLayer);
                               v.setKeptStill(true); // carried to the head, never moving between
                               g.add<eng::MeshHolder>().mesh = mesh;
                               auto& look = g.add<eng::Renderer>();
                               look.material = glow;
                               look.castsShadow = false;            // a wall of light: no rider's blob under it
                               if (opponent) g.add<trailSuicide>(); // goes with its opponent
                               return g;
                           });
}

} // namespace game::scenes::arena
