// Things to take: coins, discs, the power-ups and the teleport gate. Bright and glowing, and
// told apart by shape as well as colour: a round gold coin with a star, a flat cyan disc,
// a yellow bolt in a blue diamond, a red horseshoe magnet, a violet portal: an open oval
// hoop, taller than wide, that a coin (a full round) is not.
#include <cmath>

#include "game/models/ModelKit.h"
#include "game/models/Models.h"

namespace game::models {

namespace {

using kit::add;
using kit::at;
using kit::Mesh;
using kit::Vec2;
using kit::Vec3;
using kit::Vec4;
namespace c = kit::colors;
namespace shapes = eng::shapes;

/// Shares one built mesh.
template <class Build>
eng::MeshPtr once(Build build) {
    return std::make_shared<Mesh>(build());
}

} // namespace

eng::MeshPtr coin() {
    static const eng::MeshPtr mesh = once([] {
        Mesh m;
        const Vec4 face{1.0f, 0.72f, 0.12f, 1};
        // Coins come by the hundred: twelve sides and no hidden faces.
        add(m, kit::thickRing(0.38f, 0.5f, 0.14f, 12, c::gold, false));
        add(m, shapes::wheel(0.38f, 0.09f, 12, face), at({}, {0, 90, 0}));
        // The star's faces only: its sides, 3.5 cm deep, show only edge-on.
        const Mesh star = kit::frontProfile(kit::star(5, 0.27f, 0.12f), 0.16f, c::gold);
        add(m, kit::facing(star, {0, 0, 1}));
        add(m, kit::facing(star, {0, 0, -1}));
        return m;
    });
    return mesh;
}

eng::MeshPtr disc() {
    static const eng::MeshPtr mesh = once([] {
        Mesh m;
        const Vec4 hub{0.1f, 0.2f, 0.3f, 1};
        // Lies flat (axis along y) so it reads from the chase camera; notches show the spin.
        add(m, kit::thickRing(0.5f, 0.7f, 0.12f, 24, c::cyanGlow), at({}, {90, 0, 0}));
        add(m, kit::thickRing(0.0f, 0.5f, 0.08f, 24, hub), at({}, {90, 0, 0}));
        add(m, kit::thickRing(0.18f, 0.26f, 0.1f, 16, c::cyanGlow), at({}, {90, 0, 0}));
        for (float a : {0.0f, 120.0f, 240.0f})
            add(m, shapes::box({0.1f, 0.1f, 0.28f}, c::white), at({}, {0, a, 0}) * at({0, 0, 0.6f}));
        return m;
    });
    return mesh;
}

eng::MeshPtr speedPickup() {
    static const eng::MeshPtr mesh = once([] {
        Mesh m;
        // A diamond, not a ring: a coin is round and gold, this is pointed and blue.
        const Vec4 bolt{1.9f, 1.8f, 0.6f, 1}, diamond{0.25f, 0.55f, 2.0f, 1};
        add(m, kit::frontProfile(
                   {{0.12f, 0.7f}, {-0.32f, 0.02f}, {-0.02f, 0.04f}, {-0.14f, -0.7f}, {0.34f, 0.06f}, {0.04f, 0.04f}},
                   0.22f, bolt));
        add(m, kit::thickRing(0.78f, 0.95f, 0.12f, 4, diamond), at({}, {0, 0, 45}));
        return m;
    });
    return mesh;
}

eng::MeshPtr magnetPickup() {
    static const eng::MeshPtr mesh = once([] {
        Mesh m;
        const Vec4 red{1.0f, 0.1f, 0.1f, 1}, silver = c::chrome;
        // Horseshoe opening upwards: a half ring and two legs with silver poles.
        add(m, kit::frontProfile(kit::arcBand({0, 0}, 0.28f, 0.6f, 180.0f, 360.0f, 10), 0.3f, red));
        for (float s : {-1.0f, 1.0f}) {
            add(m, shapes::box({0.32f, 0.3f, 0.3f}, red), at({s * 0.44f, 0.15f, 0}));
            add(m, shapes::box({0.32f, 0.22f, 0.3f}, silver), at({s * 0.44f, 0.41f, 0}));
        }
        add(m, shapes::box({0.2f, 0.2f, 0.32f}, Vec4(2.0f, 1.9f, 1.6f, 1)), at({0, -0.44f, 0}, {0, 0, 45}));
        return m;
    });
    return mesh;
}

eng::MeshPtr telePickup() {
    static const eng::MeshPtr mesh = once([] {
        Mesh m;
        // A deep blue-violet, deeper than the gate's: under protanopia the gate's violet runs
        // into the disc's cyan, and a pinker one into the lightning's blue.
        const Vec4 ring{0.35f, 0.0f, 2.0f, 1}, light{1.3f, 1.0f, 2.0f, 1};
        const kit::Mat4 oval = at({}, {}, {0.77f, 1.0f, 1.0f}); // as high as the others, narrower
        add(m, kit::thickRing(0.5f, 0.7f, 0.2f, 20, ring), oval);
        add(m, kit::thickRing(0.3f, 0.36f, 0.1f, 16, light), oval);
        return m;
    });
    return mesh;
}

eng::MeshPtr teleGate() {
    static const eng::MeshPtr mesh = once([] {
        Mesh m;
        const Vec4 base{0.18f, 0.1f, 0.25f, 1}, light{1.3f, 1.0f, 2.0f, 1};
        add(m, kit::thickRing(2.4f, 3.0f, 0.5f, 28, c::violetGlow), at({0, 3.0f, 0}));
        add(m, kit::thickRing(2.15f, 2.25f, 0.3f, 28, light), at({0, 3.0f, 0}));
        for (float s : {-1.0f, 1.0f}) {
            add(m, shapes::box({1.0f, 0.5f, 1.2f}, base), at({s * 2.2f, 0.25f, 0}));
            add(m, shapes::box({0.6f, 0.08f, 0.8f}, light), at({s * 2.2f, 0.52f, 0}));
            add(m, shapes::box({0.3f, 0.7f, 0.3f}, base), at({s * 2.25f, 0.85f, 0}));
        }
        return m;
    });
    return mesh;
}

} // namespace game::models
