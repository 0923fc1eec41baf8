/*
 * Makes the meshes and materials that give a level its look, and lines the course with ground and
 * scenery. addScenery divides the course into pieces 200 long; for each, sceneryChunk seeds a
 * generator and lets one of the six landscape functions append its shapes to a single mesh. Those
 * shapes already hold their final z, so a scenery piece is placed without an offset, while the one
 * shared ground mesh is positioned per piece. The obstacle, arch and finish band are built around
 * their own origin for the caller to place.
 */
#include "game/scenes/levels/LevelScenery.h"

#include <random>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/components/Shapes.h"
#include "game/scenes/kit/SceneObjects.h"

namespace game::scenes::levels {

namespace {

using eng::Mesh;
using eng::Vec3;
using eng::Vec4;

// The deck is near y = 0, so anything standing on the ground must be taller than 40 to rise above
// the road.
constexpr float kGroundY = -40.0f;
/// Scenery and ground come in pieces this long, so pieces out of sight are culled.
constexpr float kChunk = 200.0f;
// Has to reach under the farthest scenery. A snow peak can stand 200 from the road's edge with a
// foot radius of 0.7 * 150 = 105, which fits for a road half-width of up to 95.
constexpr float kGroundHalfWidth = 400.0f;

eng::Mat4 at(Vec3 p) { return glm::translate(eng::Mat4(1.0f), p); }
// The scale applies to the shape before the move, so p itself is not scaled.
eng::Mat4 at(Vec3 p, Vec3 scale) { return glm::scale(at(p), scale); }

using Rng = std::minstd_rand;
// Each call advances the generator, so adding, removing or reordering a draw changes everything
// placed after it in the same piece. Other pieces keep their layout, as each has its own
// generator.
float uniform(Rng& rng, float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }

/// x beyond the deck on `side`, between `near` and `far` from the road's edge.
float besideRoad(Rng& rng, const LevelSpec& l, float side, float near, float far) {
    // The distance runs to the object's centre, not its near side, so `near` must allow for half
    // its width. A mesa up to 40 wide placed at least 30 out keeps 10 clear of the road.
    return side * (roadHalfWidth(l.lanes) + uniform(rng, near, far));
}

void hills(Mesh& m, Rng& rng, const LevelSpec& l, float z0) {
    const kit::Palette& p = l.palette;
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 2; ++i) { // low domes: a software rasterizer pays for every hidden layer
            // A dome of radius 55 only 50 from the edge reaches beneath the road, but flattening
            // to 0.4 keeps its top at -40 + 22 = -18, well under the deck.
            const float r = uniform(rng, 30, 55);
            m.append(eng::shapes::sphere(1.0f, 4, 8, i % 2 ? p.sceneryA : p.sceneryB),
                     at({besideRoad(rng, l, side, 50, 160), kGroundY, z0 + uniform(rng, 0, kChunk)}, {r, r * 0.4f, r}));
        }
        for (int i = 0; i < 5; ++i) { // trees on tall posts up from the valley
            const Vec3 base{besideRoad(rng, l, side, 8, 40), kGroundY, z0 + uniform(rng, 0, kChunk)};
            // Crowns start 1 below the post's top and are 8 high, so the tips end between y = 1
            // and y = 11, just above the road.
            const float h = uniform(rng, 34, 44);
            m.append(eng::shapes::cylinder(0.6f, h, 5, Vec4(0.45f, 0.3f, 0.2f, 1)), at(base + Vec3(0, h * 0.5f, 0)));
            m.append(eng::shapes::cone(3.5f, 8.0f, 7, p.sceneryB), at(base + Vec3(0, h - 1.0f, 0)));
        }
    }
}

void canyon(Mesh& m, Rng& rng, const LevelSpec& l, float z0) {
    const kit::Palette& p = l.palette;
    for (float side : {-1.0f, 1.0f}) {
        // Two mesas a side, one in each half of the piece, so they rarely stand behind one
        // another: a software rasterizer pays for every hidden layer of these tall walls.
        for (int i = 0; i < 2; ++i) {
            const float w = uniform(rng, 20, 40), d = uniform(rng, 30, 60), h = uniform(rng, 50, 85);
            // The first mesa's centre falls 20 to 80 into the piece and the second's 120 to 180,
            // so the centres are at least 40 apart.
            const float z = z0 + (static_cast<float>(i) + uniform(rng, 0.2f, 0.8f)) * 0.5f * kChunk;
            const Vec3 c{besideRoad(rng, l, side, 30, 110), kGroundY + h * 0.5f, z};
            m.append(eng::shapes::box({w, h, d}, i % 2 ? p.sceneryA : p.sceneryB), at(c));
            // The cap is 5 high, so raising its centre 2.5 above the mesa's top rests it exactly
            // on the rock.
            m.append(eng::shapes::box({w * 0.75f, 5.0f, d * 0.75f}, p.sceneryB), at(c + Vec3(0, h * 0.5f + 2.5f, 0)));
        }
        const float h = uniform(rng, 40, 60);
        m.append(eng::shapes::cone(4.0f, h, 7, p.sceneryA),
                 at({besideRoad(rng, l, side, 10, 25), kGroundY, z0 + uniform(rng, 0, kChunk)}));
    }
}

void harbour(Mesh& m, Rng& rng, const LevelSpec& l, float z0) {
    const kit::Palette& p = l.palette;
    const Vec4 containers[] = {p.sceneryB, p.sceneryC, Vec4(0.2f, 0.55f, 0.35f, 1), Vec4(0.9f, 0.9f, 0.92f, 1)};
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 6; ++i) { // container stacks on the quay below
            // A box 40 high centred 20 above the ground ends at y = 0, level with the deck.
            const Vec3 c{besideRoad(rng, l, side, 12, 60), kGroundY + 20.0f, z0 + uniform(rng, 0, kChunk)};
            m.append(eng::shapes::box({6.0f, 40.0f, 14.0f}, containers[i % 4]), at(c));
        }
        // A crane: tower and jib over the road side.
        const Vec3 base{besideRoad(rng, l, side, 30, 50), kGroundY, z0 + uniform(rng, 20, kChunk - 20)};
        m.append(eng::shapes::box({3, 70, 3}, p.sceneryC), at(base + Vec3(0, 35, 0)));
        // The jib is 36 long and its centre is shifted 12 towards the road, so it reaches 30
        // inwards and 6 outwards from the tower. With the tower at least 30 from the edge, it
        // stops short of the road.
        m.append(eng::shapes::box({36, 2.5f, 2.5f}, p.sceneryC), at(base + Vec3(-side * 12.0f, 68, 0)));
        m.append(eng::shapes::box({2.0f, 2.0f, 2.0f}, Vec4(2.0f, 0.3f, 0.2f, 1)), at(base + Vec3(0, 71, 0)));
    }
}

void snow(Mesh& m, Rng& rng, const LevelSpec& l, float z0) {
    const kit::Palette& p = l.palette;
    for (float side : {-1.0f, 1.0f}) {
        const float h = uniform(rng, 90, 150);
        const Vec3 peak{besideRoad(rng, l, side, 90, 200), kGroundY, z0 + uniform(rng, 0, kChunk)};
        // The foot may spread under the road, but the slope has narrowed by deck height: for h =
        // 150 the radius there is 0.7 * 110 = 77, less than the minimum distance of 90.
        m.append(eng::shapes::cone(h * 0.7f, h, 8, p.sceneryC), at(peak));
        m.append(eng::shapes::cone(h * 0.25f, h * 0.36f, 8, p.sceneryA), at(peak + Vec3(0, h * 0.64f, 0)));
        for (int i = 0; i < 6; ++i) { // pines with snowy tips
            const Vec3 base{besideRoad(rng, l, side, 6, 50), kGroundY + uniform(rng, 28, 36),
                            z0 + uniform(rng, 0, kChunk)};
            m.append(eng::shapes::cone(2.6f, 9.0f, 6, p.sceneryB), at(base));
            // At 6.2 up the pine's radius is about 0.8, so the 1.1 tip encloses it and ends 0.2
            // above the green.
            m.append(eng::shapes::cone(1.1f, 3.0f, 6, p.sceneryA), at(base + Vec3(0, 6.2f, 0)));
            m.append(eng::shapes::cylinder(0.5f, 30.0f, 5, Vec4(0.35f, 0.25f, 0.2f, 1)), at(base - Vec3(0, 15, 0)));
        }
    }
}

void city(Mesh& m, Rng& rng, const LevelSpec& l, float z0) {
    const kit::Palette& p = l.palette;
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 3; ++i) { // towers spread along the piece, bands of light round them
            const float w = uniform(rng, 16, 28), h = uniform(rng, 60, 150);
            // Each tower gets a third of the piece and stays within the middle 80 percent of it,
            // leaving at least 13 between neighbouring centres.
            const float z = z0 + (static_cast<float>(i) + uniform(rng, 0.1f, 0.9f)) * kChunk / 3.0f;
            const Vec3 c{besideRoad(rng, l, side, 14, 90), kGroundY, z};
            m.append(eng::shapes::box({w, h, w}, p.sceneryA), at(c + Vec3(0, h * 0.5f, 0)));
            const Vec4 band = i % 2 ? p.sceneryB : p.sceneryC;
            // Bands stop short of the roof: a tower 60 high gets them at 14, 34 and 54, one of 150
            // gets seven. Being 0.3 wider than the tower, they stand 0.15 proud of each wall.
            for (float y = 14.0f; y < h - 4.0f; y += 20.0f)
                m.append(eng::shapes::box({w + 0.3f, 1.0f, w + 0.3f}, band), at(c + Vec3(0, y, 0)));
        }
        // Fixed positions instead of random ones keep the lamps 100 apart across piece borders
        // too, since 140 is followed by 40 in the next piece.
        for (float z : {40.0f, 140.0f}) { // street lamps on the deck's edge
            const float x = side * (roadHalfWidth(l.lanes) + 0.6f);
            m.append(eng::shapes::box({0.3f, 7.0f, 0.3f}, Vec4(0.2f, 0.2f, 0.25f, 1)), at({x, 1.5f, z0 + z}));
            m.append(eng::shapes::box({1.6f, 0.3f, 0.6f}, p.sceneryC), at({x - side * 0.6f, 5.0f, z0 + z}));
        }
    }
}

void volcano(Mesh& m, Rng& rng, const LevelSpec& l, float z0) {
    const kit::Palette& p = l.palette;
    for (float side : {-1.0f, 1.0f}) {
        const float h = uniform(rng, 80, 130);
        const Vec3 peak{besideRoad(rng, l, side, 80, 180), kGroundY, z0 + uniform(rng, 0, kChunk)};
        m.append(eng::shapes::cone(h * 0.8f, h, 9, p.sceneryA), at(peak));
        // At 0.86 of the height the cone's radius is 0.8 * 0.14 = 0.112h, so a disc of 0.12h shows
        // as a ring around it: 12 against 11.2 for h = 100.
        m.append(eng::shapes::cylinder(h * 0.12f, 3.0f, 9, p.sceneryB), at(peak + Vec3(0, h * 0.86f, 0)));
        for (int i = 0; i < 4; ++i) { // rocks and glowing lava pools below
            // The 0.2 lift keeps the flat pools from lying in the same plane as the ground.
            const Vec3 c{besideRoad(rng, l, side, 6, 60), kGroundY + 0.2f, z0 + uniform(rng, 0, kChunk)};
            m.append(eng::shapes::quad({uniform(rng, 8, 20), uniform(rng, 10, 30)}, p.sceneryB), at(c));
            m.append(eng::shapes::cone(uniform(rng, 3, 6), uniform(rng, 10, 25), 5, p.sceneryC),
                     at(c + Vec3(side * 8.0f, 0, 6.0f)));
        }
    }
}

eng::MeshPtr sceneryChunk(const LevelSpec& l, int index) {
    // The seed depends only on level and piece, so a piece comes out the same each time the level
    // is built. Level 2, piece 3 gives 15838 + 314187 = 330025.
    Rng rng(static_cast<std::uint32_t>(l.number * 7919 + index * 104729));
    // Piece 0 runs from -100 to 100, so there is scenery behind the start line. addScenery uses
    // the same formula for the ground, and the two must change together.
    const float z0 = static_cast<float>(index) * kChunk - 100.0f;
    Mesh m;
    // A new scenery kind needs a case here, or its pieces stay empty.
    switch (l.scenery) {
    case Scenery::Hills: hills(m, rng, l, z0); break;
    case Scenery::Canyon: canyon(m, rng, l, z0); break;
    case Scenery::Harbour: harbour(m, rng, l, z0); break;
    case Scenery::Snow: snow(m, rng, l, z0); break;
    case Scenery::City: city(m, rng, l, z0); break;
    case Scenery::Volcano: volcano(m, rng, l, z0); break;
    }
    return std::make_shared<Mesh>(std::move(m));
}

/// Diagonal black-and-yellow bands on a face of `size` (x, y), facing +z or -z.
void stripes(Mesh& m, Vec3 center, eng::Vec2 size, float facing) {
    const Vec4 yellow{1.0f, 0.8f, 0.1f, 1}, black{0.1f, 0.1f, 0.1f, 1};
    const int bands = 6;
    // The bands stand upright side by side. A face 3 wide gives bands of 0.5, the first, yellow,
    // centred at -1.25 from the middle.
    const float w = size.x / bands;
    for (int i = 0; i < bands; ++i) {
        const float x = center.x - 0.5f * size.x + (static_cast<float>(i) + 0.5f) * w;
        Mesh band = eng::shapes::box({w, size.y, 0.05f}, i % 2 ? black : yellow);
        // A band is 0.05 thick, so moving its centre out by 0.03 leaves its back 0.005 off the
        // face and avoids surfaces in the same plane.
        m.append(band, at({x, center.y, center.z + facing * 0.03f}));
    }
}

} // namespace

kit::Materials levelMaterials(const LevelSpec& level) {
    kit::Materials m = kit::makeMaterials(level.palette);
    for (const auto& mat : m.all()) mat->curved = false; // a level is ridden on a flat world
    return m;
}

eng::MeshPtr obstacleMesh(const LevelSpec& level) {
    // Blocks in neighbouring lanes leave a gap of only 0.4, too narrow for a racer's box, which is
    // 1.0 wide.
    const float width = kLaneWidth - 0.4f, height = 1.8f;
    Mesh m;
    m.append(eng::shapes::box({width, height, kObstacleDepth}, level.palette.deck * Vec4(0.8f, 0.8f, 0.8f, 1)),
             at({0, 0.5f * height, 0}));
    // Racers ride towards +z, so the face at -z is the one they approach, and only that one is
    // striped.
    stripes(m, {0, 0.9f, -0.5f * kObstacleDepth}, {width, 0.9f}, -1.0f);
    m.append(eng::shapes::box({width + 0.1f, 0.25f, 0.3f}, Vec4(2.0f, 0.25f, 0.15f, 1)),
             at({0, height + 0.12f, -0.5f * kObstacleDepth + 0.15f})); // a warning lamp strip on top
    return std::make_shared<Mesh>(std::move(m));
}

eng::MeshPtr archMesh(const LevelSpec& level) {
    const float half = roadHalfWidth(level.lanes) + 1.0f;
    const Vec4 post = level.palette.deck * Vec4(0.7f, 0.7f, 0.7f, 1);
    Mesh m;
    for (float side : {-1.0f, 1.0f}) m.append(eng::shapes::box({1.2f, 8.0f, 1.2f}, post), at({side * half, 4.0f, 0}));
    // The beam's ends are flush with the outer sides of the posts. It spans y = 7.6 to 9.2 and so
    // overlaps the 8.0 high posts by 0.4, leaving no seam.
    m.append(eng::shapes::box({2.0f * half + 1.2f, 1.6f, 1.4f}, post), at({0, 8.4f, 0}));
    return std::make_shared<Mesh>(std::move(m));
}

eng::MeshPtr finishBandMesh(const LevelSpec& level) {
    const float half = roadHalfWidth(level.lanes);
    const int squares = level.lanes * 4;
    // Four squares per lane, sized to fill the road exactly: a road 12 wide with 4 lanes gets 16
    // squares of 0.75.
    const float w = 2.0f * half / static_cast<float>(squares);
    const Vec4 white{1.6f, 1.6f, 1.6f, 1}, black{0.05f, 0.05f, 0.05f, 1};
    Mesh m;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < squares; ++i) {
            const Vec4 c = (i + row) % 2 ? black : white;
            m.append(eng::shapes::quad({w, w}, c),
                     at({-half + (static_cast<float>(i) + 0.5f) * w, 0.03f, (row + 0.5f) * w}));
            // The banner repeats the road's pattern, with its rows going down instead of along z.
            // Its back lies at z = -0.7, right against the beam's front.
            m.append(eng::shapes::box({w, w, 0.1f}, c),
                     at({-half + (static_cast<float>(i) + 0.5f) * w, 7.3f - row * w, -0.75f}));
        }
    return std::make_shared<Mesh>(std::move(m));
}

void addScenery(eng::Scene& scene, const LevelSpec& level, const kit::Materials& mats) {
    eng::GameObject& root = scene.create("Scenery");
    const eng::MeshPtr ground =
        std::make_shared<Mesh>(eng::shapes::quad({2.0f * kGroundHalfWidth, kChunk}, level.palette.ground));
    // The 300 covers the 100 behind the start and at least 200 past the finish, with the added 1
    // making up for truncation. A length of 1000 gives 7 pieces, ending at z = 1300.
    const int chunks = static_cast<int>((level.length + 300.0f) / kChunk) + 1;
    for (int i = 0; i < chunks; ++i) {
        const float z = static_cast<float>(i) * kChunk - 100.0f;
        // The quad is centred on its origin, hence the half piece added to z.
        kit::meshObject(scene, "Ground", &root, ground, mats.ground, {0, kGroundY, z + 0.5f * kChunk});
        kit::meshObject(scene, "Scenery", &root, sceneryChunk(level, i), mats.solid);
    }
}

} // namespace game::scenes::levels
