// The rider on the bike and the tumbling crash ragdoll: black leathers with yellow
// accents and a white helmet, so the rider reads against every bike.
#include "game/models/ModelKit.h"
#include "game/models/Models.h"

namespace game::models {

namespace {

using kit::add;
using kit::at;
using kit::Mesh;
using kit::Vec3;
using kit::Vec4;
namespace c = kit::colors;
namespace shapes = eng::shapes;

constexpr Vec4 kSuit{0.12f, 0.12f, 0.16f, 1};
constexpr Vec4 kAccent{1.0f, 0.8f, 0.1f, 1};
constexpr Vec4 kHelmet{0.96f, 0.96f, 0.98f, 1};
constexpr Vec4 kVisor{0.1f, 0.15f, 0.25f, 1};

/// A limb in two segments with a joint, the far end capped by a hand or a boot.
void limb(Mesh& m, Vec3 root, Vec3 joint, Vec3 end, float thickness, Vec4 endColor, Vec3 endSize) {
    add(m, kit::strut(root, joint, thickness, kSuit));
    add(m, kit::strut(joint, end, thickness * 0.9f, kSuit));
    add(m, shapes::box(endSize, endColor), at(end));
}

void helmet(Mesh& m, Vec3 centre, Vec3 facing) {
    add(m, shapes::sphere(0.17f, 5, 8, kHelmet), at(centre));
    add(m, shapes::box({0.26f, 0.09f, 0.12f}, kVisor), at(centre + facing * 0.12f + Vec3(0, 0.01f, 0)));
    add(m, shapes::box({0.05f, 0.02f, 0.3f}, c::red), at(centre + Vec3(0, 0.165f, 0)));
}

} // namespace

eng::MeshPtr rider() {
    static const eng::MeshPtr mesh = [] {
        Mesh m;
        // Hips on the seat, back leaning forward to the bars.
        add(m, shapes::box({0.36f, 0.18f, 0.3f}, kSuit), at({0, 0.93f, -0.26f}));
        add(m, shapes::box({0.42f, 0.56f, 0.26f}, kSuit), at({0, 1.2f, -0.12f}, {32, 0, 0}));
        add(m, shapes::box({0.44f, 0.08f, 0.27f}, kAccent), at({0, 1.24f, -0.1f}, {32, 0, 0}));
        add(m, shapes::box({0.3f, 0.22f, 0.14f}, kAccent), at({0, 1.2f, -0.3f}, {32, 0, 0})); // back number panel
        helmet(m, {0, 1.56f, 0.1f}, {0, 0, 1});
        for (float s : {-1.0f, 1.0f}) {
            limb(m, {s * 0.22f, 1.36f, 0.02f}, {s * 0.3f, 1.12f, 0.2f}, {s * 0.3f, 1.0f, 0.45f}, 0.12f, c::black,
                 {0.09f, 0.09f, 0.11f});
            limb(m, {s * 0.14f, 0.92f, -0.2f}, {s * 0.24f, 0.88f, 0.22f}, {s * 0.22f, 0.42f, 0.04f}, 0.16f, c::black,
                 {0.12f, 0.12f, 0.24f});
        }
        return std::make_shared<Mesh>(std::move(m));
    }();
    return mesh;
}

eng::MeshPtr ragdoll() {
    static const eng::MeshPtr mesh = [] {
        Mesh m;
        // Sprawled mid-tumble, centred on the chest.
        add(m, shapes::box({0.44f, 0.6f, 0.28f}, kSuit), at({0, 0.05f, 0}, {0, 0, 12}));
        add(m, shapes::box({0.46f, 0.08f, 0.29f}, kAccent), at({0, 0.12f, 0}, {0, 0, 12}));
        add(m, shapes::box({0.36f, 0.2f, 0.3f}, kSuit), at({0.06f, -0.32f, 0}, {0, 0, 12}));
        helmet(m, {-0.08f, 0.52f, 0.02f}, {0, 0, 1});
        limb(m, {-0.24f, 0.28f, 0}, {-0.55f, 0.45f, 0.1f}, {-0.8f, 0.7f, 0.05f}, 0.12f, c::black, {0.1f, 0.1f, 0.1f});
        limb(m, {0.24f, 0.3f, 0}, {0.5f, 0.2f, -0.15f}, {0.78f, 0.35f, -0.3f}, 0.12f, c::black, {0.1f, 0.1f, 0.1f});
        limb(m, {-0.1f, -0.4f, 0}, {-0.35f, -0.75f, 0.12f}, {-0.45f, -1.05f, 0.3f}, 0.16f, c::black,
             {0.13f, 0.13f, 0.24f});
        limb(m, {0.16f, -0.4f, 0}, {0.5f, -0.7f, -0.1f}, {0.6f, -1.0f, -0.32f}, 0.16f, c::black, {0.13f, 0.13f, 0.24f});
        return std::make_shared<Mesh>(std::move(m));
    }();
    return mesh;
}

} // namespace game::models
