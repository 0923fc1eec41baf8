// Things to avoid: trains, crates, barriers, fire and the chaser drone. They wear the
// hazard language: red and orange bodies, black-yellow stripes, warning lights.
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

// Red goes to 2.0, above full scale, where the painted bodies in these models stay below 1.
constexpr Vec4 kWarnLight{2.0f, 0.55f, 0.05f, 1};

/// A panel of diagonal black and yellow stripes, centred, `depth` thick, showing only its
/// face towards `side` (+1: +z, -1: -z); it lies on a body that hides the rest.
Mesh stripePanel(float width, float height, float depth, float band, float side) {
    // Each stripe is a parallelogram whose top edge is shifted right by the full height, which
    // makes a 45 degree slant; the overhang is then cut off at the panel's sides.
    Mesh m;
    const float hw = width * 0.5f, hh = height * 0.5f;
    int i = 0;
    // Starting a full height left of the panel puts the first stripe's top-left corner exactly on
    // the left edge, so the top corner is covered too. With width 3.2, height 1.0 and band 0.45, x
    // runs from -2.6 in ten steps, colours alternating. The band must be positive or the loop
    // never ends.
    for (float x = -hw - height; x < hw; x += band, ++i) {
        const std::vector<Vec2> slant{{x, -hh}, {x + band, -hh}, {x + band + height, hh}, {x + height, hh}};
        // The first of those stripes keeps just a small triangle in the top-left corner after
        // clipping; a stripe left with fewer than three points has no area and is skipped.
        const auto clipped = kit::clipX(slant, -hw, hw);
        if (clipped.size() >= 3)
            add(m, kit::facing(kit::frontProfile(clipped, depth, i % 2 == 0 ? c::yellow : c::black), {0, 0, side}));
    }
    return m;
}

} // namespace

// Built on the first call and kept in a static, so later calls return the same shared mesh. The
// model stands on y = 0, centred in x and z, with its length along z.
eng::MeshPtr trainCar() {
    static const eng::MeshPtr mesh = [] {
        Mesh m;
        const Vec4 body{0.85f, 0.12f, 0.1f, 1}, roof = c::grey, band = c::white;
        // The body spans y 0.6 to 3.6, and the roof profile starts at exactly 3.6, so changing the
        // height or the centre means moving the roof as well.
        add(m, shapes::box({3.2f, 3.0f, 18.0f}, body), at({0, 2.1f, 0}));
        add(m, kit::frontProfile({{-1.6f, 3.6f}, {1.6f, 3.6f}, {1.2f, 3.8f}, {-1.2f, 3.8f}}, 17.6f, roof), at({}));
        // The band is 0.04 wider than the body, so it stands 0.02 proud on each side instead of
        // sharing a plane with the paint and flickering.
        add(m, shapes::box({3.24f, 0.22f, 17.8f}, band), at({0, 1.3f, 0}));
        // Windows along both sides.
        for (int i = 0; i < 7; ++i) {
            // Centres run from -7.2 to 7.2. Panes 1.6 long at a pitch of 2.4 leave 0.8 of body
            // between them, and the last one ends at z = 8, short of the end wall at 9.
            const float z = -7.2f + 2.4f * static_cast<float>(i);
            // One box right through the car makes the windows of both sides at once, 0.03 proud of
            // each.
            add(m, shapes::box({3.26f, 0.9f, 1.6f}, c::glass), at({0, 2.55f, z}));
        }
        // Bogies with wheels.
        for (float z : {-6.0f, 6.0f}) {
            add(m, shapes::box({2.6f, 0.5f, 3.2f}, c::darkGrey), at({0, 0.55f, z}));
            // The centre height equals the wheel radius, so the wheels touch y = 0.
            for (float dz : {-1.0f, 1.0f}) add(m, shapes::wheel(0.42f, 2.8f, 10, c::black), at({0, 0.42f, z + dz}));
        }
        // Both ends: stripes, windscreen, glaring lamps.
        for (float s : {-1.0f, 1.0f}) {
            // The end wall is at 9.0 and the panels are 0.06 thick, so a centre at 9.03 lays their
            // backs on the wall.
            const float z = s * 9.03f;
            // The sign s also picks the visible face, so the stripes look outward at both ends.
            add(m, stripePanel(3.2f, 1.0f, 0.06f, 0.45f, s), at({0, 1.0f, z}));
            add(m, shapes::box({2.6f, 1.0f, 0.06f}, c::glass), at({0, 2.75f, z}));
            add(m, shapes::box({3.2f, 0.3f, 0.06f}, c::yellow), at({0, 3.4f, z}));
            // Deeper than the panels around them, the lamps reach 9.08 and stand out 0.02 further.
            for (float x : {-1.15f, 1.15f}) add(m, shapes::box({0.45f, 0.3f, 0.1f}, c::headlight), at({x, 1.9f, z}));
        }
        return std::make_shared<Mesh>(std::move(m));
    }();
    return mesh;
}

eng::MeshPtr crate() {
    static const eng::MeshPtr mesh = [] {
        Mesh m;
        const Vec4 wood{0.95f, 0.55f, 0.18f, 1}, frame{0.55f, 0.25f, 0.08f, 1}, brace{0.85f, 0.15f, 0.08f, 1};
        const float s = 2.5f, h = s * 0.5f, t = 0.2f;
        // Depths are layered to keep surfaces apart: planks lie 0.02 inside the full size, the
        // seams 0.01 inside, and the frame reaches the full 1.25 from the centre.
        add(m, shapes::box({s - 0.04f, s - 0.04f, s - 0.04f}, wood), at({0, h, 0}));
        // Plank seams.
        for (float y : {0.62f, 1.25f, 1.88f}) add(m, shapes::box({s - 0.02f, 0.04f, s - 0.02f}, frame), at({0, y, 0}));
        // The twelve edges.
        for (float a : {-1.0f, 1.0f})
            for (float b : {-1.0f, 1.0f}) {
                // An offset of h - t / 2 = 1.15 puts the outer face of each bar at 1.25. The four
                // sign pairs add one bar along each axis, giving four times three edges.
                add(m, shapes::box({t, s, t}, frame), at({a * (h - t / 2), h, b * (h - t / 2)}));
                add(m, shapes::box({s, t, t}, frame), at({0, h + a * (h - t / 2), b * (h - t / 2)}));
                add(m, shapes::box({t, t, s}, frame), at({a * (h - t / 2), h + b * (h - t / 2), 0}));
            }
        // A red brace across every side, flat on the planks inside the frame.
        const float diagonal = std::sqrt(2.0f) * (s - 2.0f * t) - 0.2f;
        // The frame leaves an opening of 2.1, whose diagonal is about 2.97; taking 0.2 off allows
        // for the brace's own width, so its square ends meet the frame corners rather than running
        // across them.
        for (float side : {-1.0f, 1.0f}) {
            // The brace is 0.08 thick, so a centre at 1.2 brings its face to 1.24, between the
            // planks at 1.23 and the frame at 1.25.
            const float o = side * (h - 0.05f);
            add(m, shapes::box({0.22f, diagonal, 0.08f}, brace), at({0, h, o}, {0, 0, 45}));
            add(m, shapes::box({0.08f, diagonal, 0.22f}, brace), at({o, h, 0}, {-45, 0, 0}));
        }
        return std::make_shared<Mesh>(std::move(m));
    }();
    return mesh;
}

eng::MeshPtr barrier() {
    static const eng::MeshPtr mesh = [] {
        Mesh m;
        const Vec4 concrete{0.82f, 0.8f, 0.76f, 1};
        // Jersey profile across the road, stripe boards on both faces, warning lamps on top.
        add(m,
            kit::sideProfile({{-0.5f, 0.0f},
                              {0.5f, 0.0f},
                              {0.5f, 0.2f},
                              {0.22f, 0.45f},
                              {0.18f, 1.4f},
                              {-0.18f, 1.4f},
                              {-0.22f, 0.45f},
                              {-0.5f, 0.2f}},
                             4.0f, concrete),
            at({}));
        // The boards cover y 0.63 to 1.33, within the steep upper part of the profile. At y 0.98
        // the wall is about 0.2 from the middle, so the front of each board clears it and the back
        // is buried.
        for (float s : {-1.0f, 1.0f})
            add(m, stripePanel(3.8f, 0.7f, 0.05f, 0.4f, s), at({0, 0.98f, s * 0.215f}, {s * 2.4f, 0, 0}));
        for (float x : {-1.6f, 1.6f}) {
            // Parts overlap so that no gap shows: the socket sinks 0.02 into the top at 1.4, and
            // the lamp's underside at 1.45 sits inside the socket.
            add(m, shapes::box({0.14f, 0.1f, 0.14f}, c::black), at({x, 1.43f, 0}));
            add(m, shapes::sphere(0.09f, 2, 6, kWarnLight), at({x, 1.54f, 0})); // a few pixels across
        }
        return std::make_shared<Mesh>(std::move(m));
    }();
    return mesh;
}

eng::MeshPtr fire() {
    static const eng::MeshPtr mesh = [] {
        Mesh m;
        const Vec4 stone{0.35f, 0.33f, 0.32f, 1}, log{0.35f, 0.2f, 0.08f, 1};
        const Vec4 red{1.9f, 0.3f, 0.05f, 1}, orange{2.0f, 0.9f, 0.1f, 1}, yellow{2.0f, 1.8f, 0.5f, 1};
        // Nine stones, 40 degrees apart, ring the fire at radius 1.05.
        for (int i = 0; i < 9; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / 9.0f;
            // The ring angle runs from +x towards +z, opposite to a positive turn about y, so the
            // yaw is negated to keep each stone's 0.45 side along the radius.
            add(m, shapes::box({0.45f, 0.3f, 0.35f}, stone),
                at({1.05f * std::cos(a), 0.15f, 1.05f * std::sin(a)}, {0, -glm::degrees(a), 0}));
        }
        add(m, kit::strut({-0.8f, 0.15f, -0.3f}, {0.8f, 0.2f, 0.3f}, 0.2f, log));
        add(m, kit::strut({-0.7f, 0.2f, 0.4f}, {0.7f, 0.15f, -0.4f}, 0.2f, log));
        // Tongues of flame: red outside, orange, a yellow heart.
        const Vec3 ring[5] = {
            {0.45f, 0, 0.1f}, {-0.35f, 0, 0.35f}, {-0.3f, 0, -0.4f}, {0.2f, 0, -0.45f}, {0.1f, 0, 0.5f}};
        // The tongues lean outward in proportion to their offset: x = 0.45 gives a tilt of -9
        // degrees about z. The remainder varies the heights as 1.0, 1.12, 1.24, 1.0, 1.12.
        for (int i = 0; i < 5; ++i)
            add(m, shapes::cone(0.32f, 1.0f + 0.12f * static_cast<float>(i % 3), 5, red),
                at(ring[i] + Vec3(0, 0.1f, 0), {ring[i].z * 20.0f, 0, -ring[i].x * 20.0f}));
        add(m, shapes::cone(0.6f, 1.7f, 6, orange), at({0, 0.1f, 0}, {0, 20, 0}));
        // Narrower but taller than the orange cone, so the yellow tip comes out above it.
        add(m, shapes::cone(0.35f, 2.0f, 5, yellow), at({0.05f, 0.1f, 0.02f}, {0, 45, 4}));
        return std::make_shared<Mesh>(std::move(m));
    }();
    return mesh;
}

// Unlike the ground hazards, this model has its origin at the centre of the hull, so the caller's
// position is its flying height. The eye looks along +z.
eng::MeshPtr chaser() {
    static const eng::MeshPtr mesh = [] {
        Mesh m;
        const Vec4 hull{0.2f, 0.21f, 0.24f, 1}, eye{2.0f, 0.1f, 0.05f, 1};
        // A unit sphere, so the scale values are the hull's half-extents directly.
        add(m, shapes::sphere(1.0f, 6, 10, hull), at({}, {}, {0.6f, 0.38f, 0.75f}));
        add(m, shapes::box({0.7f, 0.12f, 0.9f}, c::orange), at({0, 0.3f, 0}));
        add(m, shapes::sphere(0.2f, 5, 8, eye), at({0, 0.02f, 0.66f}));
        add(m, shapes::box({0.5f, 0.06f, 0.06f}, eye), at({0, -0.2f, 0.62f}));
        for (float a : {45.0f, 135.0f, 225.0f, 315.0f}) {
            const float r = glm::radians(a);
            // Arm tips lie 1.1 out, about 0.78 in both x and z. Neighbours are then about 1.56
            // apart, which leaves room between rings of outer radius 0.48.
            const Vec3 tip(1.1f * std::cos(r), 0.08f, 1.1f * std::sin(r));
            add(m, kit::strut({0, 0.05f, 0}, tip, 0.12f, c::darkGrey));
            // The ring is built around the z axis; a quarter turn about x lays it flat.
            add(m, kit::thickRing(0.38f, 0.48f, 0.12f, 12, c::orange), at(tip, {90, 0, 0}));
            // Slightly deeper and lifted by 0.005, the black rim tops out at 0.07 above the tip
            // against 0.06 for the orange ring, so it shows on top.
            add(m, kit::thickRing(0.43f, 0.48f, 0.13f, 12, c::black), at(tip + Vec3(0, 0.005f, 0), {90, 0, 0}));
            // The blade reaches 0.35 from the hub, just inside the ring's inner radius of 0.38.
            add(m, shapes::box({0.7f, 0.02f, 0.08f}, c::grey), at(tip + Vec3(0, 0.08f, 0), {0, a, 0}));
            add(m, shapes::cylinder(0.06f, 0.14f, 6, c::black), at(tip + Vec3(0, 0.04f, 0)));
        }
        add(m, shapes::sphere(0.1f, 3, 6, eye), at({0, -0.36f, 0}));
        return std::make_shared<Mesh>(std::move(m));
    }();
    return mesh;
}

} // namespace game::models
