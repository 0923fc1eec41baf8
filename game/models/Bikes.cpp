// The eight bikes of the shop. Each is assembled in bike space (x right, y up, z forward,
// wheels on y = 0) and keeps the seat near y = 0.8 and the grips near (±0.3, 1.0, 0.45)
// so that the one rider model fits all of them.
#include <array>

#include "game/models/BikeParts.h"
#include "game/models/Models.h"
#include "game/state/BikeTable.h"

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

/// Sport bike: red and white full fairing, mid-size mag wheels, low screen.
Mesh sport() {
    // Side profiles list their corners as (z, y) pairs, and the number after the list is the width
    // across x. Parts overlap rather than being cut to fit, so a detail that must show is made
    // wider than the body it lies on, or placed to reach past its surface.
    Mesh m;
    const Vec4 body{0.92f, 0.1f, 0.12f, 1}, accent = c::white;
    parts::WheelStyle w{.radius = 0.32f, .width = 0.16f, .rim = accent};
    parts::wheel(m, 0.74f, w);
    // One style serves both wheels, so the width has to change after the front wheel is added and
    // before the rear one: 0.16 in front, 0.21 behind.
    w.width = 0.21f;
    parts::wheel(m, -0.72f, w);
    // The axle end repeats the wheel's numbers: a wheel resting on the ground has its axle as high
    // as its radius, here 0.32, at z 0.74. Resizing or moving a wheel means changing the parts
    // that meet its axle too.
    parts::fork(m, {0, 0.32f, 0.74f}, {0, 0.95f, 0.48f}, 0.1f, 0.05f, c::gold);
    parts::handlebar(m, {0, 0.98f, 0.45f}, 0.3f, c::darkGrey);
    // The swingarm has one strut per side, running from the rear axle forward into the engine
    // block. The block's back face is at z 0.05 - 0.25 = -0.2, so the ends at -0.05 are hidden
    // inside it.
    add(m, kit::strut({0.13f, 0.32f, -0.72f}, {0.13f, 0.45f, -0.05f}, 0.06f, c::grey));
    add(m, kit::strut({-0.13f, 0.32f, -0.72f}, {-0.13f, 0.45f, -0.05f}, 0.06f, c::grey));
    add(m, shapes::box({0.38f, 0.34f, 0.5f}, c::darkGrey), at({0, 0.45f, 0.05f}));
    add(m,
        kit::sideProfile({{1.0f, 0.6f},
                          {0.93f, 0.88f},
                          {0.62f, 1.0f},
                          {0.35f, 0.93f},
                          {0.1f, 0.9f},
                          {-0.15f, 0.82f},
                          {-0.1f, 0.45f},
                          {0.3f, 0.26f},
                          {0.72f, 0.34f}},
                         0.5f, body),
        at({}));
    // The stripe is 0.52 wide against the fairing's 0.5, so it stands 0.01 proud on both sides. At
    // equal width the two surfaces would coincide and could flicker.
    add(m, kit::sideProfile({{0.92f, 0.66f}, {0.86f, 0.76f}, {0.15f, 0.66f}, {0.2f, 0.56f}}, 0.52f, accent), at({}));
    add(m, kit::sideProfile({{0.92f, 0.88f}, {0.74f, 1.12f}, {0.6f, 1.0f}}, 0.34f, c::glass), at({}));
    add(m, kit::sideProfile({{-0.1f, 0.84f}, {-0.98f, 1.0f}, {-1.04f, 0.92f}, {-0.35f, 0.62f}}, 0.32f, body), at({}));
    add(m, kit::sideProfile({{-0.15f, 0.88f}, {-0.2f, 0.92f}, {-0.62f, 0.94f}, {-0.6f, 0.86f}}, 0.3f, c::black),
        at({}));
    // At y 0.74 the fairing's nose edge lies near z 0.965. The lamp is 0.05 deep around z 0.97, so
    // its back is sunk in the fairing while its face shows at 0.995.
    add(m, shapes::box({0.12f, 0.05f, 0.05f}, c::headlight), at({0.09f, 0.74f, 0.97f}));
    add(m, shapes::box({0.12f, 0.05f, 0.05f}, c::headlight), at({-0.09f, 0.74f, 0.97f}));
    add(m, shapes::box({0.18f, 0.05f, 0.04f}, c::tailLight), at({0, 0.95f, -1.03f}));
    // The single exhaust is on the right. It starts at x 0.18, just inside the engine block's side
    // at 0.19, so the joint shows no gap.
    parts::exhaust(m, {0.18f, 0.35f, 0.0f}, {0.22f, 0.62f, -0.85f}, 0.05f, c::chrome);
    return m;
}

/// Chopper: long raked chrome fork, thin big front wheel, fat rear, ape-hanger bars,
/// teardrop tank, black and orange.
Mesh chopper() {
    Mesh m;
    const Vec4 body{0.1f, 0.1f, 0.12f, 1}, flame{1.0f, 0.45f, 0.05f, 1};
    parts::WheelStyle rear{.radius = 0.33f, .width = 0.28f, .rim = c::chrome, .spokes = 9, .spokeThickness = 0.025f};
    parts::wheel(m, -0.82f, rear);
    // The front radius of 0.37 sets the height of the fork's axle end, and the rear radius of 0.33
    // that of the two frame struts ending at z -0.82.
    parts::WheelStyle front{.radius = 0.37f, .width = 0.09f, .rim = c::chrome, .spokes = 12, .spokeThickness = 0.02f};
    parts::wheel(m, 1.0f, front);
    parts::fork(m, {0, 0.37f, 1.0f}, {0, 1.0f, 0.36f}, 0.08f, 0.045f, c::chrome);
    // Ape hangers: risers up from the head, grips at the rider's hands.
    for (float s : {-1.0f, 1.0f})
        add(m, kit::strut({s * 0.1f, 1.0f, 0.36f}, {s * 0.3f, 1.32f, 0.36f}, 0.035f, c::chrome));
    // The bars climb to 1.32 and come back down to 1.06 because the shared rider model holds its
    // hands near y 1.0, z 0.45. However tall the risers get, the grips have to stay there.
    add(m, kit::strut({-0.3f, 1.32f, 0.36f}, {-0.3f, 1.06f, 0.45f}, 0.035f, c::chrome));
    add(m, kit::strut({0.3f, 1.32f, 0.36f}, {0.3f, 1.06f, 0.45f}, 0.035f, c::chrome));
    add(m, shapes::box({0.08f, 0.05f, 0.1f}, c::black), at({-0.3f, 1.04f, 0.47f}));
    add(m, shapes::box({0.08f, 0.05f, 0.1f}, c::black), at({0.3f, 1.04f, 0.47f}));
    // Frame.
    add(m, kit::strut({0, 0.98f, 0.36f}, {0, 0.3f, 0.2f}, 0.06f, body));
    // The four struts close a loop: from the steering head one goes down and one back, and both
    // continue to the rear axle. Each joint is written out in two struts, so moving one means
    // editing both.
    add(m, kit::strut({0, 0.98f, 0.36f}, {0, 0.7f, -0.55f}, 0.06f, body));
    add(m, kit::strut({0, 0.3f, 0.2f}, {0, 0.33f, -0.82f}, 0.06f, body));
    add(m, kit::strut({0, 0.7f, -0.55f}, {0, 0.33f, -0.82f}, 0.06f, body));
    // V-twin.
    add(m, shapes::box({0.26f, 0.36f, 0.18f}, c::chrome), at({0, 0.52f, 0.16f}, {25, 0, 0}));
    // A positive angle about x tips the top forward and a negative one tips it back, so 25 on the
    // front cylinder and -25 here open a V of 50 degrees above the crankcase.
    add(m, shapes::box({0.26f, 0.36f, 0.18f}, c::chrome), at({0, 0.52f, -0.12f}, {-25, 0, 0}));
    add(m, shapes::box({0.3f, 0.2f, 0.42f}, c::darkGrey), at({0, 0.34f, 0.02f}));
    // Teardrop tank with flames.
    add(m, shapes::sphere(1.0f, 6, 10, flame), at({0, 0.9f, 0.14f}, {-8, 0, 0}, {0.2f, 0.16f, 0.38f}));
    // Both shapes are unit spheres scaled to the tank's half-sizes. The black one is slightly
    // wider but shorter, reaching to about z 0.36 where the orange one reaches 0.52, so the flame
    // colour stays visible at the nose.
    add(m, shapes::sphere(1.0f, 6, 10, body), at({0, 0.92f, 0.06f}, {-8, 0, 0}, {0.21f, 0.15f, 0.3f}));
    // Low seat and sissy bar.
    add(m,
        kit::sideProfile(
            {{-0.1f, 0.8f}, {-0.2f, 0.72f}, {-0.6f, 0.74f}, {-0.66f, 0.84f}, {-0.6f, 0.66f}, {-0.1f, 0.68f}}, 0.36f,
            {0.35f, 0.2f, 0.1f, 1}),
        at({}));
    add(m, kit::strut({0, 0.7f, -0.7f}, {0, 1.25f, -0.85f}, 0.04f, c::chrome));
    add(m, shapes::box({0.22f, 0.16f, 0.04f}, body), at({0, 1.2f, -0.84f}));
    // Rear fender.
    add(m, kit::sideProfile(kit::arcBand({-0.82f, 0.33f}, 0.37f, 0.41f, 20.0f, 160.0f, 7), 0.3f, body), at({}));
    // Both pipes run along the right side. They move out to x 0.24 and 0.26 at the back, well
    // clear of the rear tyre's half-width of 0.14.
    parts::exhaust(m, {0.2f, 0.44f, 0.2f}, {0.24f, 0.36f, -1.15f}, 0.04f, c::chrome);
    parts::exhaust(m, {0.2f, 0.56f, 0.0f}, {0.26f, 0.5f, -1.12f}, 0.04f, c::chrome);
    parts::roundLamp(m, {0, 0.92f, 0.52f}, 0.12f, true, c::chrome, c::headlight);
    add(m, shapes::box({0.12f, 0.05f, 0.04f}, c::tailLight), at({0, 0.62f, -1.2f}));
    return m;
}

/// Dirt bike: tall, big thin wheels, high beak fender, number plate, orange and white.
Mesh dirt() {
    Mesh m;
    const Vec4 body{1.0f, 0.45f, 0.02f, 1}, plate = c::white, seat{0.12f, 0.2f, 0.55f, 1};
    // A radius of 0.38 puts the tyre's top at 0.76. The front fender's lowest corners are at 0.84,
    // so it clears the tyre by 0.08, and a bigger wheel would need a higher fender.
    parts::WheelStyle front{.radius = 0.38f, .width = 0.1f, .rim = c::grey, .spokes = 10, .spokeThickness = 0.02f};
    parts::wheel(m, 0.78f, front);
    // Copying the front style keeps the rims and spokes alike, so just the size is set again. A
    // later change to the front rim carries over to the rear.
    parts::WheelStyle rear = front;
    rear.radius = 0.36f;
    rear.width = 0.14f;
    parts::wheel(m, -0.7f, rear);
    parts::fork(m, {0, 0.38f, 0.78f}, {0, 1.08f, 0.46f}, 0.1f, 0.06f, c::gold);
    parts::handlebar(m, {0, 1.12f, 0.44f}, 0.36f, c::darkGrey);
    add(m, kit::strut({0, 0.36f, -0.7f}, {0, 0.5f, -0.02f}, 0.07f, c::grey));
    add(m, kit::strut({0, 0.55f, -0.1f}, {0, 0.95f, -0.4f}, 0.05f, c::yellow)); // rear shock
    add(m, shapes::box({0.3f, 0.3f, 0.36f}, c::darkGrey), at({0, 0.52f, 0.12f}));
    // Front fender high under the bars, number plate in front of them.
    add(m, kit::sideProfile({{0.55f, 0.9f}, {1.15f, 0.88f}, {1.1f, 0.84f}, {0.55f, 0.84f}}, 0.18f, body), at({}));
    add(m, shapes::box({0.32f, 0.26f, 0.04f}, plate), at({0, 1.0f, 0.58f}, {-15, 0, 0}));
    // The black mark has the plate's tilt so that their faces stay parallel, and sits 0.02 further
    // forward so that it shows in front of the plate. The headlight is set further forward again,
    // at z 0.62.
    add(m, shapes::box({0.1f, 0.12f, 0.05f}, c::black), at({0, 1.0f, 0.6f}, {-15, 0, 0}));
    // Tank, side panels, long flat seat, rear fender kicking up.
    add(m, kit::sideProfile({{0.45f, 1.02f}, {0.4f, 0.78f}, {0.0f, 0.7f}, {-0.1f, 0.9f}}, 0.36f, body), at({}));
    add(m, kit::sideProfile({{0.2f, 0.96f}, {-0.75f, 0.98f}, {-0.75f, 0.9f}, {0.2f, 0.88f}}, 0.26f, seat), at({}));
    add(m, kit::sideProfile({{-0.2f, 0.9f}, {-1.15f, 1.0f}, {-1.15f, 0.95f}, {-0.4f, 0.7f}}, 0.28f, body), at({}));
    // At 0.32 the side panels are wider than the seat's 0.26 and the rear fender's 0.28, so they
    // stay visible where the three overlap.
    add(m, kit::sideProfile({{-0.25f, 0.88f}, {-0.7f, 0.9f}, {-0.55f, 0.62f}, {-0.2f, 0.6f}}, 0.32f, plate), at({}));
    parts::exhaust(m, {0.16f, 0.5f, 0.2f}, {0.2f, 0.86f, -0.85f}, 0.04f, c::chrome);
    add(m, shapes::box({0.12f, 0.06f, 0.04f}, c::headlight), at({0, 1.0f, 0.62f}));
    // The lamp spans z -1.14 to -1.18, which leaves it partly sunk in the fender's end at -1.15.
    add(m, shapes::box({0.1f, 0.04f, 0.04f}, c::tailLight), at({0, 0.97f, -1.16f}));
    return m;
}

/// Scooter: small solid wheels, step-through floor, front shield, rounded rear pod; mint and cream.
Mesh scooter() {
    Mesh m;
    const Vec4 body{0.45f, 0.85f, 0.7f, 1}, cream{0.98f, 0.92f, 0.78f, 1}, seat{0.45f, 0.25f, 0.15f, 1};
    // Closed discs replace the spokes, so no spoke settings are given. The small radius also
    // lowers the fork's axle end to y 0.23.
    parts::WheelStyle w{.radius = 0.23f, .width = 0.14f, .rim = cream, .solid = true, .brake = false};
    parts::wheel(m, 0.66f, w);
    parts::wheel(m, -0.62f, w);
    parts::fork(m, {0, 0.23f, 0.66f}, {0, 0.9f, 0.56f}, 0.06f, 0.05f, c::darkGrey);
    parts::handlebar(m, {0, 1.0f, 0.47f}, 0.3f, c::chrome, cream);
    // Front fender, leg shield, floorboard, rear pod.
    add(m, kit::sideProfile(kit::arcBand({0.66f, 0.23f}, 0.26f, 0.3f, 10.0f, 170.0f, 6), 0.2f, body), at({}));
    add(m, kit::sideProfile({{0.62f, 0.35f}, {0.56f, 0.98f}, {0.42f, 0.95f}, {0.44f, 0.3f}}, 0.5f, body), at({}));
    // The floorboard's ends are buried: the front one at z 0.46 lies inside the leg shield, and
    // the back one at -0.1 lies inside the pod, which begins near -0.05.
    add(m, kit::sideProfile({{0.46f, 0.32f}, {0.46f, 0.22f}, {-0.1f, 0.22f}, {-0.1f, 0.32f}}, 0.4f, cream), at({}));
    add(m,
        kit::sideProfile({{-0.05f, 0.3f},
                          {0.0f, 0.58f},
                          {-0.2f, 0.74f},
                          {-0.7f, 0.76f},
                          {-0.95f, 0.62f},
                          {-0.95f, 0.4f},
                          {-0.75f, 0.26f}},
                         0.5f, body),
        at({}));
    add(m, kit::sideProfile({{-0.15f, 0.76f}, {-0.18f, 0.82f}, {-0.72f, 0.83f}, {-0.74f, 0.76f}}, 0.36f, seat), at({}));
    // This trim band is 0.02 wider than the pod, so it shows as a cream line along both flanks.
    add(m, shapes::box({0.52f, 0.06f, 0.5f}, cream), at({0, 0.5f, -0.55f}));
    // Headset with a big round lamp, mirrors on stalks, rear light and a small rack.
    add(m, shapes::box({0.3f, 0.16f, 0.18f}, cream), at({0, 1.02f, 0.5f}));
    parts::roundLamp(m, {0, 1.02f, 0.6f}, 0.09f, true, cream, c::headlight);
    // The loop runs once per side, and multiplying x by the sign mirrors the part, so left and
    // right cannot drift apart.
    for (float s : {-1.0f, 1.0f}) {
        add(m, kit::strut({s * 0.18f, 1.03f, 0.47f}, {s * 0.3f, 1.28f, 0.42f}, 0.02f, c::chrome));
        // Scaling z by 0.4 flattens the ball into a mirror: its radius of 0.06 becomes a
        // half-depth of 0.024.
        add(m, shapes::sphere(0.06f, 4, 8, c::chrome), at({s * 0.3f, 1.3f, 0.42f}, {}, {1, 1, 0.4f}));
    }
    add(m, shapes::box({0.2f, 0.06f, 0.04f}, c::tailLight), at({0, 0.62f, -0.97f}));
    add(m, shapes::box({0.34f, 0.03f, 0.24f}, c::chrome), at({0, 0.86f, -0.86f}));
    return m;
}

/// Cruiser: long, low and wide, deep blue with chrome, valanced fenders, tall screen, saddlebags.
Mesh cruiser() {
    Mesh m;
    const Vec4 body{0.1f, 0.2f, 0.6f, 1}, leather{0.4f, 0.22f, 0.1f, 1};
    parts::WheelStyle w{.radius = 0.34f, .width = 0.22f, .rim = c::chrome, .spokes = 7, .spokeThickness = 0.035f};
    parts::wheel(m, 0.86f, w);
    parts::wheel(m, -0.8f, w);
    // Both fenders are bands centred on their axles. The inner radius of 0.38 leaves 0.04 around
    // the 0.34 tyre, and the widths of 0.32 and 0.34 cover its 0.22. A moved wheel needs its
    // band's centre moved with it.
    add(m, kit::sideProfile(kit::arcBand({0.86f, 0.34f}, 0.38f, 0.44f, 0.0f, 175.0f, 8), 0.32f, body), at({}));
    add(m, kit::sideProfile(kit::arcBand({-0.8f, 0.34f}, 0.38f, 0.44f, 5.0f, 180.0f, 8), 0.34f, body), at({}));
    parts::fork(m, {0, 0.34f, 0.86f}, {0, 0.98f, 0.5f}, 0.12f, 0.07f, c::chrome);
    parts::handlebar(m, {0, 1.02f, 0.42f}, 0.4f, c::chrome);
    // An opaque colour with alpha 1, used here in place of the shared glass colour of the sport
    // bike's screen.
    const Vec4 screen{0.55f, 0.68f, 0.78f, 1};
    add(m, shapes::box({0.62f, 0.42f, 0.02f}, screen), at({0, 1.2f, 0.57f}, {-22, 0, 0}));
    // The chrome strip caps the tilted screen. Half the screen's height is 0.21, and leaning it
    // back by 22 degrees puts the top edge at y 1.2 + 0.195 and z 0.57 - 0.079, close to the 1.4
    // and 0.49 used here. A new tilt or height needs these numbers worked out again.
    add(m, shapes::box({0.64f, 0.03f, 0.04f}, c::chrome), at({0, 1.4f, 0.49f}, {-22, 0, 0}));
    parts::roundLamp(m, {0, 0.9f, 0.68f}, 0.14f, true, c::chrome, c::headlight);
    parts::roundLamp(m, {0.2f, 0.74f, 0.7f}, 0.06f, true, c::chrome, c::headlight);
    parts::roundLamp(m, {-0.2f, 0.74f, 0.7f}, 0.06f, true, c::chrome, c::headlight);
    // Big tank with a chrome strip, engine, low wide seat, saddlebags.
    add(m, shapes::sphere(1.0f, 6, 10, body), at({0, 0.86f, 0.2f}, {-5, 0, 0}, {0.3f, 0.17f, 0.42f}));
    // The tank's highest point is near 0.86 + 0.17 = 1.03. The strip spans 0.995 to 1.045, so
    // there its lower part is buried and its top shows.
    add(m, shapes::box({0.04f, 0.05f, 0.5f}, c::chrome), at({0, 1.02f, 0.2f}));
    add(m, shapes::box({0.4f, 0.4f, 0.5f}, c::chrome), at({0, 0.46f, 0.12f}));
    add(m, shapes::box({0.48f, 0.1f, 0.3f}, c::darkGrey), at({0, 0.28f, 0.12f}));
    add(m,
        kit::sideProfile(
            {{-0.05f, 0.78f}, {-0.2f, 0.7f}, {-0.55f, 0.72f}, {-0.85f, 0.86f}, {-0.85f, 0.7f}, {-0.1f, 0.64f}}, 0.46f,
            leather),
        at({}));
    for (float s : {-1.0f, 1.0f}) {
        // The bag is 0.2 wide around x 0.33, so its inner side at 0.23 misses the rear fender's
        // side at 0.17 by 0.06.
        add(m, kit::sideProfile({{-0.55f, 0.8f}, {-1.15f, 0.8f}, {-1.1f, 0.45f}, {-0.6f, 0.45f}}, 0.2f, body),
            at({s * 0.33f, 0, 0}));
        // The lid's top is level with the bag's at 0.8, and it is 0.02 wider than the bag so that
        // the chrome shows along the sides.
        add(m, shapes::box({0.22f, 0.04f, 0.5f}, c::chrome), at({s * 0.33f, 0.78f, -0.86f}));
        parts::exhaust(m, {s * 0.22f, 0.4f, 0.1f}, {s * 0.28f, 0.36f, -1.2f}, 0.045f, c::chrome);
        add(m, shapes::box({0.2f, 0.03f, 0.22f}, c::darkGrey), at({s * 0.3f, 0.3f, 0.45f})); // floorboards
    }
    add(m, shapes::box({0.2f, 0.05f, 0.06f}, c::tailLight), at({0, 0.62f, -1.2f}, {-40, 0, 0}));
    return m;
}

/// Superbike ("RED FURY"): long, low and angular in deep red and black with a gold stripe
/// (the sport bike's red is brighter, with white), a sharp dropped nose, big winglets, a
/// tall pointed tail with high twin pipes, fat rear tyre.
Mesh superbike() {
    Mesh m;
    const Vec4 body{0.72f, 0.03f, 0.06f, 1}, dark{0.1f, 0.1f, 0.12f, 1}, stripe{1.0f, 0.72f, 0.1f, 1};
    parts::WheelStyle front{.radius = 0.32f, .width = 0.16f, .rim = dark, .spokes = 3, .spokeThickness = 0.07f};
    parts::wheel(m, 0.86f, front);
    // The rear starts as a copy of the front, which keeps the three thick dark spokes, then gets a
    // much wider tyre and a slightly larger radius.
    parts::WheelStyle rear = front;
    rear.width = 0.3f;
    rear.radius = 0.33f;
    parts::wheel(m, -0.8f, rear);
    parts::fork(m, {0, 0.32f, 0.86f}, {0, 0.9f, 0.56f}, 0.1f, 0.06f, c::gold);
    parts::handlebar(m, {0, 0.9f, 0.48f}, 0.28f, dark);
    // The arms splay from x 0.12 at the engine to 0.17 at the axle to make room for the 0.3 wide
    // rear tyre.
    add(m, kit::strut({0.17f, 0.33f, -0.8f}, {0.12f, 0.44f, -0.02f}, 0.09f, c::grey));
    add(m, kit::strut({-0.17f, 0.33f, -0.8f}, {-0.12f, 0.44f, -0.02f}, 0.09f, c::grey));
    add(m, shapes::box({0.42f, 0.32f, 0.5f}, dark), at({0, 0.42f, 0.06f}));
    // The fairing reaches low and forward, past the front tyre's top.
    add(m,
        kit::sideProfile({{1.26f, 0.5f},
                          {1.12f, 0.66f},
                          {0.7f, 0.94f},
                          {0.34f, 0.98f},
                          {0.0f, 0.92f},
                          {-0.2f, 0.86f},
                          {-0.08f, 0.4f},
                          {0.35f, 0.2f},
                          {0.9f, 0.28f}},
                         0.56f, body),
        at({}));
    add(m, kit::sideProfile({{1.18f, 0.54f}, {0.5f, 0.82f}, {0.12f, 0.6f}, {0.6f, 0.46f}}, 0.58f, dark), at({}));
    // Stripe and dark panel are both 0.58 wide, 0.02 more than the fairing. They can share that
    // width because they do not overlap: the stripe ends at y 0.37 and the panel begins at 0.46.
    add(m, kit::sideProfile({{0.3f, 0.26f}, {0.85f, 0.32f}, {0.8f, 0.37f}, {0.25f, 0.32f}}, 0.58f, stripe), at({}));
    add(m, kit::sideProfile({{1.1f, 0.68f}, {0.8f, 1.1f}, {0.7f, 0.95f}}, 0.32f, c::glass), at({}));
    // The winglet is drawn once for the right side, and an x scale of -1 mirrors it to the left.
    // Its root at x 0.26 is sunk 0.02 into the fairing, whose half-width is 0.28, and its tip
    // reaches 0.26 + 0.28 = 0.54.
    for (float s : {-1.0f, 1.0f}) {
        // Winglets jutting from the fairing sides, swept back.
        add(m, kit::frontProfile({{0.0f, 0.0f}, {0.28f, 0.07f}, {0.28f, 0.11f}, {0.0f, 0.1f}}, 0.34f, dark),
            at({s * 0.26f, 0.62f, 0.78f}, {0, 0, 0}, {s, 1, 1}));
    }
    add(m,
        kit::sideProfile({{-0.14f, 0.86f}, {-1.1f, 1.24f}, {-1.16f, 1.18f}, {-0.95f, 0.96f}, {-0.3f, 0.6f}}, 0.3f,
                         body),
        at({}));
    add(m, kit::sideProfile({{-0.5f, 1.02f}, {-1.1f, 1.25f}, {-1.08f, 1.2f}, {-0.5f, 0.97f}}, 0.31f, stripe), at({}));
    add(m, kit::sideProfile({{-0.18f, 0.88f}, {-0.24f, 0.93f}, {-0.6f, 1.03f}, {-0.6f, 0.95f}}, 0.28f, dark), at({}));
    for (float s : {-1.0f, 1.0f})
        parts::exhaust(m, {s * 0.12f, 0.45f, -0.1f}, {s * 0.1f, 1.05f, -1.0f}, 0.045f, c::chrome);
    // The tilt about z changes sign with the side, so the two narrow lamps slant as mirror images
    // instead of both leaning the same way.
    for (float s : {-1.0f, 1.0f})
        add(m, shapes::box({0.12f, 0.03f, 0.05f}, c::headlight), at({s * 0.09f, 0.6f, 1.18f}, {0, 0, s * 14.0f}));
    // At y 1.2 the tail's rear edge is near z -1.14. The lamp spans -1.13 to -1.17, so it is
    // seated in the tail and still shows behind it.
    add(m, shapes::box({0.2f, 0.03f, 0.04f}, c::tailLight), at({0, 1.2f, -1.15f}));
    return m;
}

/// Café racer: retro round lamp, long slim tank, hump seat, spoked chrome wheels, finned
/// engine, megaphone pipes; racing green, tan and chrome.
Mesh cafeRacer() {
    Mesh m;
    const Vec4 body{0.05f, 0.35f, 0.18f, 1}, tan{0.75f, 0.55f, 0.3f, 1}, cream{0.95f, 0.9f, 0.75f, 1};
    parts::WheelStyle w{.radius = 0.33f, .width = 0.12f, .rim = c::chrome, .spokes = 14, .spokeThickness = 0.015f};
    parts::wheel(m, 0.74f, w);
    parts::wheel(m, -0.72f, w);
    parts::fork(m, {0, 0.33f, 0.74f}, {0, 0.94f, 0.5f}, 0.1f, 0.045f, c::chrome);
    parts::handlebar(m, {0, 0.9f, 0.45f}, 0.3f, c::chrome);
    add(m, kit::strut({0, 0.33f, -0.72f}, {0, 0.45f, -0.1f}, 0.05f, c::darkGrey));
    // The twin rear shocks stand at x 0.12 on either side, outside the tyre's half-width of 0.06,
    // and rise from near the axle to the underside of the seat.
    add(m, kit::strut({0.12f, 0.36f, -0.68f}, {0.12f, 0.84f, -0.5f}, 0.04f, c::chrome));
    add(m, kit::strut({-0.12f, 0.36f, -0.68f}, {-0.12f, 0.84f, -0.5f}, 0.04f, c::chrome));
    // Finned parallel twin.
    add(m, shapes::box({0.34f, 0.2f, 0.36f}, c::darkGrey), at({0, 0.34f, 0.1f}));
    // Five thin plates make the cooling fins. Their centres run from y 0.47 to 0.69 in steps of
    // 0.055, and as each is 0.03 thick, gaps of 0.025 remain between them. A step of 0.03 or less
    // would merge them into a block.
    for (int i = 0; i < 5; ++i)
        add(m, shapes::box({0.4f, 0.03f, 0.3f}, c::chrome), at({0, 0.47f + 0.055f * static_cast<float>(i), 0.12f}));
    // Long slim tank with a cream band, hump seat, tail cowl.
    add(m,
        kit::sideProfile({{0.5f, 0.92f}, {0.42f, 1.0f}, {0.0f, 1.0f}, {-0.18f, 0.88f}, {-0.1f, 0.78f}, {0.45f, 0.8f}},
                         0.32f, body),
        at({}));
    add(m, kit::sideProfile({{0.4f, 0.9f}, {0.38f, 0.94f}, {-0.08f, 0.94f}, {-0.1f, 0.9f}}, 0.33f, cream), at({}));
    add(m, kit::sideProfile({{-0.15f, 0.86f}, {-0.6f, 0.86f}, {-0.6f, 0.8f}, {-0.12f, 0.78f}}, 0.3f, tan), at({}));
    // The cowl starts at z -0.58 and the seat ends at -0.6, so they overlap by 0.02 and leave no
    // slit.
    add(m, kit::sideProfile({{-0.58f, 0.8f}, {-0.6f, 0.96f}, {-0.8f, 0.94f}, {-0.86f, 0.82f}}, 0.3f, cream), at({}));
    parts::roundLamp(m, {0, 0.9f, 0.62f}, 0.13f, true, c::chrome, c::headlight);
    add(m, shapes::box({0.1f, 0.05f, 0.04f}, c::tailLight), at({0, 0.86f, -0.88f}));
    for (float s : {-1.0f, 1.0f}) {
        // A bare strut is used for the pipe because parts::exhaust would add its own muffler,
        // while this bike gets a separate cone.
        add(m, kit::strut({s * 0.16f, 0.4f, 0.2f}, {s * 0.2f, 0.34f, -0.4f}, 0.05f, c::chrome));
        Mesh megaphone = shapes::cone(0.07f, 0.5f, 10, c::chrome);
        // Turning the cone 87 degrees about x, 3 short of a right angle, lays it almost level
        // along the bike.
        add(m, megaphone, at({s * 0.2f, 0.36f, -0.9f}, {-87, 0, 0}));
    }
    return m;
}

/// Neon hyper-bike: black light cycle with glowing hubless wheels and cyan/magenta strips.
Mesh neonHyper() {
    Mesh m;
    // Red and blue go above 1, beyond the range of an ordinary surface colour, to make the strips
    // read as glowing.
    const Vec4 body{0.06f, 0.06f, 0.09f, 1}, magenta{2.0f, 0.3f, 1.6f, 1};
    // Zero spokes together with the default of no solid disc selects the hubless ring wheel, and
    // that is the form which uses the glow colour. The brake disc is left out because there is no
    // hub to carry it.
    parts::WheelStyle w{.radius = 0.38f,
                        .width = 0.24f,
                        .tyre = body,
                        .rim = c::darkGrey,
                        .spokes = 0,
                        .glow = c::cyanGlow,
                        .brake = false};
    parts::wheel(m, 0.78f, w);
    parts::wheel(m, -0.78f, w);
    // One long shell over both wheels, open at the wheel centres.
    add(m,
        kit::sideProfile({{1.2f, 0.45f},
                          {1.12f, 0.72f},
                          {0.75f, 0.86f},
                          {0.35f, 0.98f},
                          {-0.1f, 0.84f},
                          {-0.75f, 0.88f},
                          {-1.18f, 0.72f},
                          {-1.22f, 0.45f},
                          {-0.7f, 0.62f},
                          {0.0f, 0.3f},
                          {0.7f, 0.62f}},
                         0.36f, body),
        at({}));
    // The first five corners run from front to back along the strip's lower edge, and the other
    // five return 0.04 higher: at z 0 the edges are 0.42 and 0.46. Both halves must be changed
    // together. The width of 0.38 lifts the strip out of the 0.36 wide shell.
    add(m,
        kit::sideProfile({{1.16f, 0.58f},
                          {0.7f, 0.74f},
                          {0.0f, 0.42f},
                          {-0.7f, 0.74f},
                          {-1.18f, 0.58f},
                          {-1.18f, 0.62f},
                          {-0.7f, 0.78f},
                          {0.0f, 0.46f},
                          {0.7f, 0.78f},
                          {1.16f, 0.62f}},
                         0.38f, c::cyanGlow),
        at({}));
    add(m, kit::sideProfile({{0.2f, 0.9f}, {-0.6f, 0.86f}, {-0.6f, 0.82f}, {0.2f, 0.86f}}, 0.37f, magenta), at({}));
    add(m, kit::sideProfile({{0.95f, 0.8f}, {0.6f, 1.02f}, {0.3f, 0.98f}}, 0.26f, c::glass), at({}));
    add(m, kit::sideProfile({{-0.1f, 0.86f}, {-0.15f, 0.9f}, {-0.6f, 0.92f}, {-0.6f, 0.86f}}, 0.26f, c::darkGrey),
        at({}));
    parts::handlebar(m, {0, 0.96f, 0.45f}, 0.28f, body);
    // This bike has no fork, so a short stem carries the bar. Its lower end at y 0.86 is hidden in
    // the shell, which is about 0.98 high there.
    add(m, kit::strut({0, 0.86f, 0.36f}, {0, 0.96f, 0.45f}, 0.06f, body));
    // The lamps are plain bars in the bike's glow colours, cyan at the front and magenta at the
    // back, instead of the shared headlight and tail light colours.
    add(m, shapes::box({0.34f, 0.04f, 0.04f}, c::cyanGlow), at({0, 0.64f, 1.2f}));
    add(m, shapes::box({0.3f, 0.04f, 0.04f}, magenta), at({0, 0.7f, -1.22f}));
    return m;
}

} // namespace

eng::MeshPtr bike(int index) {
    // Being a function-local static, the table is filled once, on the first call, which builds the
    // meshes of all the bikes. Later calls just hand out the stored pointers, so everyone showing
    // a bike shares one mesh.
    static const std::array<eng::MeshPtr, kBikeCount> bikes = [] {
        // The position in this list is the bike's index, which riderMount also passes to bikeAt.
        // Reordering the builders without the bike table would pair a bike with another one's
        // rider height.
        std::array<Mesh (*)(), kBikeCount> builders{sport,   chopper,   dirt,      scooter,
                                                    cruiser, superbike, cafeRacer, neonHyper};
        std::array<eng::MeshPtr, kBikeCount> out;
        for (std::size_t i = 0; i < builders.size(); ++i) out[i] = std::make_shared<Mesh>(builders[i]());
        return out;
    }();
    // The check is made on the signed value, before the cast, because a negative index would turn
    // into a huge unsigned one. Callers get a null mesh for an unknown bike.
    if (index < 0 || index >= static_cast<int>(bikes.size())) return nullptr;
    return bikes[static_cast<std::size_t>(index)];
}

eng::Vec3 riderMount(int index) {
    const Bike* b = bikeAt(index);
    // The mount differs between bikes in height alone. An index for which bikeAt finds no bike
    // gives no lift, so the result is the origin rather than an error.
    return {0.0f, b ? b->riderLift : 0.0f, 0.0f};
}

} // namespace game::models
