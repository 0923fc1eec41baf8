#include "game/scenes/arena/ArenaLook.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/components/Camera.h"
#include "engine/components/Shapes.h"
#include "engine/physics/BoxVolume.h"
#include "game/scenes/arena/ArenaColors.h"
#include "game/scenes/arena/ArenaLayout.h"
#include "game/scenes/kit/SceneObjects.h"

namespace game::scenes::arena {

namespace {

using eng::Vec3;
using eng::Vec4;

/// Grid lines every 20 units; each line a thin glowing strip just above the floor.
constexpr float kGridStep = 20.0f;
constexpr float kLineWidth = 0.25f;
constexpr Vec4 kGridColor{0.25f, 1.2f, 1.6f, 1.0f};
constexpr Vec4 kEdgeColor{1.8f, 0.35f, 1.4f, 1.0f};
constexpr Vec4 kFloorColor = plain(kFloorShown);
/// Blocks in the colours of a warning sign, so they read as "keep off" against the night
/// floor at a glance (opponents and trails keep their own colours): an amber body striped
/// in black, a hot orange rim round the top and glowing corner edges for the silhouette.
constexpr Vec4 kBlockColor{1.9f, 1.15f, 0.1f, 1.0f};
constexpr Vec4 kStripeColor{0.05f, 0.04f, 0.06f, 1.0f};
constexpr Vec4 kBlockGlow{2.2f, 0.7f, 0.08f, 1.0f};
constexpr float kStripeWidth = 1.0f;
constexpr float kStripePitch = 2.0f;
constexpr float kRimHeight = 0.35f;
constexpr float kEdgeWidth = 0.22f;

eng::MeshPtr share(eng::Mesh m) { return std::make_shared<eng::Mesh>(std::move(m)); }

/// Every grid line.
void gridLines(eng::Mesh& all) {
    const eng::Mesh alongZ = eng::shapes::quad({kLineWidth, kFloorSize}, kGridColor);
    const eng::Mesh alongX = eng::shapes::quad({kFloorSize, kLineWidth}, kGridColor);
    for (float c = -kHalf + kGridStep; c < kHalf - 1.0f; c += kGridStep) {
        all.append(alongZ, glm::translate(eng::Mat4(1.0f), Vec3(c, 0.02f, 0.0f)));
        all.append(alongX, glm::translate(eng::Mat4(1.0f), Vec3(0.0f, 0.02f, c)));
    }
}

/// The four glowing kerbs round the floor's edge.
void edges(eng::Mesh& all) {
    const eng::Mesh sideZ = eng::shapes::box({0.8f, 0.3f, kFloorSize}, kEdgeColor);
    const eng::Mesh sideX = eng::shapes::box({kFloorSize, 0.3f, 0.8f}, kEdgeColor);
    for (float s : {-1.0f, 1.0f}) {
        all.append(sideZ, glm::translate(eng::Mat4(1.0f), Vec3(s * (kHalf - 0.4f), 0.15f, 0.0f)));
        all.append(sideX, glm::translate(eng::Mat4(1.0f), Vec3(0.0f, 0.15f, s * (kHalf - 0.4f))));
    }
}

/// Black stripes up one face of a block (`along` the face's own axis, `out` its normal).
void stripes(eng::Mesh& m, Vec3 size, Vec3 along, Vec3 out) {
    const float length = glm::dot(size, along), half = std::abs(glm::dot(size, out)) * 0.5f;
    const float height = size.y - kRimHeight - 0.3f;
    const int count = std::max(1, static_cast<int>(length / kStripePitch));
    const float first = -0.5f * kStripePitch * static_cast<float>(count - 1);
    const Vec3 bar = along * kStripeWidth + glm::abs(out) * 0.24f + Vec3(0.0f, height, 0.0f);
    const eng::Mesh piece = eng::shapes::box(bar, kStripeColor);
    for (int i = 0; i < count; ++i) {
        const Vec3 at = along * (first + kStripePitch * static_cast<float>(i)) + out * half +
                        Vec3(0.0f, -size.y * 0.5f + 0.15f + height * 0.5f, 0.0f);
        m.append(piece, glm::translate(eng::Mat4(1.0f), at));
    }
}

/// A block: a warning-amber box striped in black, a glowing rim round its top and glowing
/// upright edges, so its outline reads from across the floor.
eng::Mesh blockMesh(Vec3 size) {
    eng::Mesh m = eng::shapes::box(size, kBlockColor);
    for (float side : {-1.0f, 1.0f}) {
        stripes(m, size, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, side});
        stripes(m, size, {0.0f, 0.0f, 1.0f}, {side, 0.0f, 0.0f});
    }
    m.append(eng::shapes::box({size.x + 0.2f, kRimHeight, size.z + 0.2f}, kBlockGlow),
             glm::translate(eng::Mat4(1.0f), Vec3(0.0f, size.y * 0.5f - kRimHeight * 0.5f, 0.0f)));
    const eng::Mesh upright = eng::shapes::box({kEdgeWidth, size.y, kEdgeWidth}, kBlockGlow);
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            m.append(upright, glm::translate(eng::Mat4(1.0f),
                                             Vec3(x * (size.x * 0.5f + 0.04f), 0.0f, z * (size.z * 0.5f + 0.04f))));
    return m;
}

} // namespace

kit::Palette arenaPalette() {
    kit::Palette p;
    p.name = "neon arena";
    p.sky = {0.05f, 0.04f, 0.14f};
    p.fog = {0.1f, 0.05f, 0.2f};
    p.ambient = {0.35f, 0.35f, 0.5f};
    p.fogStart = 120.0f;
    p.fogEnd = 420.0f;
    p.sunColor = {0.6f, 0.7f, 1.0f};
    p.sunIntensity = 0.75f;
    p.sunEuler = {55.0f, 25.0f, 0.0f};
    p.road = kFloorColor; // the floor's colour (its surface is drawn with the blocks)
    p.hudAccent = {0.2f, 0.95f, 1.0f, 1.0f};
    p.panel = {0.05f, 0.02f, 0.15f, 0.85f};
    return p;
}

eng::GameObject& addFloor(eng::Scene& scene, const kit::Kit& kit) {
    eng::GameObject& floor = scene.create("ArenaFloor");
    floor.add<eng::BoxVolume>(Vec3(kFloorSize, 1.0f, kFloorSize), Vec3(0.0f, -0.5f, 0.0f));
    eng::Mesh lines;
    gridLines(lines);
    edges(lines);
    kit::meshObject(scene, "ArenaLines", &floor, share(std::move(lines)), kit.mats.glow);
    return floor;
}

std::vector<eng::GameObject*> addBlocks(eng::Scene& scene, const kit::Kit& kit) {
    std::vector<eng::GameObject*> out;
    eng::Mesh solids;
    int i = 0;
    for (const Block& b : kBlocks) {
        eng::GameObject& o = scene.create("Block" + std::to_string(i++));
        const Vec3 centre = b.at + Vec3(0.0f, b.size.y * 0.5f, 0.0f);
        o.transform().setPosition(centre);
        o.setTag("obstacle");
        o.add<eng::BoxVolume>(b.size);
        out.push_back(&o);
        solids.append(blockMesh(b.size), glm::translate(eng::Mat4(1.0f), centre));
    }
    // The floor's surface last: the blocks' pixels are in the depth buffer by then, so the
    // floor behind them is rejected before it is shaded.
    solids.append(eng::shapes::quad({kFloorSize, kFloorSize}, kFloorColor), eng::Mat4(1.0f));
    kit::meshObject(scene, "ArenaSolids", nullptr, share(std::move(solids)), kit.mats.solid);
    return out;
}

} // namespace game::scenes::arena
