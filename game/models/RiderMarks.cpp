// The marks that tell the arena's riders apart by shape as well as colour: a glowing solid
// over each rival (a pyramid, a cube, a ball, a diamond: from the side a triangle, a square,
// a circle, a diamond), a flat plate of the same shape under every bike (the player's an
// arrow) and the stripes along each light trail.
#include <cmath>

#include "game/models/ModelKit.h"
#include "game/models/Models.h"

namespace game::models {

namespace {

using kit::add;
using kit::at;
using kit::Mesh;
using kit::Vec2;
using kit::Vec4;
namespace shapes = eng::shapes;

constexpr float kTau = 6.2831853f;

/// A regular polygon of `sides` corners, `radius` out, its first corner on +y (forward,
/// once laid flat).
std::vector<Vec2> polygon(int sides, float radius, float turnDeg = 0.0f) {
    std::vector<Vec2> p;
    for (int i = 0; i < sides; ++i) {
        const float a = kTau * (0.25f + static_cast<float>(i) / static_cast<float>(sides)) + turnDeg * kTau / 360.0f;
        p.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return p;
}

/// The outline each mark is drawn with, in (x, forward) metres, about 2.4 long.
std::vector<Vec2> outline(RiderMark mark) {
    switch (mark) {
    case RiderMark::Arrow:
        return {{0.0f, 1.3f},   {-1.0f, -0.2f}, {-0.45f, -0.2f}, {-0.45f, -1.1f},
                {0.45f, -1.1f}, {0.45f, -0.2f}, {1.0f, -0.2f}};
    case RiderMark::Triangle: return polygon(3, 1.3f);
    case RiderMark::Square: return polygon(4, 1.35f, 45.0f);
    case RiderMark::Diamond: return {{0.0f, 1.3f}, {-0.75f, 0.0f}, {0.0f, -1.3f}, {0.75f, 0.0f}};
    case RiderMark::Circle: break; // a ring, not an outline
    }
    return {};
}

} // namespace

Mesh markPlate(RiderMark mark, Vec4 color) {
    Mesh m;
    // Its top face only, just above the floor: a plate seen from above. The circle is a ring
    // (a disc under a bike would read as the square's corners cut off).
    const Mesh plate = mark == RiderMark::Circle
                           ? kit::facing(kit::thickRing(0.62f, 1.1f, 0.02f, 16, color), {0, 0, 1})
                           : kit::facing(kit::frontProfile(outline(mark), 0.02f, color), {0, 0, 1});
    add(m, plate, at({}, {-90, 0, 0}));
    return m;
}

eng::MeshPtr markBeacon(RiderMark mark, Vec4 color) {
    Mesh m;
    const float r = 0.6f; // about 1.2 across and high
    switch (mark) {
    case RiderMark::Triangle: add(m, shapes::cone(r * 1.1f, r * 2.0f, 4, color), at({0, -r, 0})); break;
    case RiderMark::Square: add(m, shapes::box({r * 1.7f, r * 1.7f, r * 1.7f}, color)); break;
    case RiderMark::Circle: add(m, shapes::sphere(r, 6, 10, color)); break;
    case RiderMark::Diamond: add(m, shapes::sphere(r * 1.15f, 2, 4, color), at({}, {}, {0.8f, 1.0f, 0.8f})); break;
    case RiderMark::Arrow: add(m, shapes::cone(r, r * 2.0f, 3, color), at({0, r, 0}, {180, 0, 0})); break;
    }
    return std::make_shared<Mesh>(std::move(m));
}

TrailStripes trailStripes(RiderMark mark) {
    // Rows from the foot up; a lit row glows in the rider's colour, an unlit one is dim.
    switch (mark) {
    case RiderMark::Arrow: return {true, true, true, true, true, true};        // a solid wall
    case RiderMark::Triangle: return {false, false, false, false, true, true}; // a high edge
    case RiderMark::Square: return {true, true, false, false, true, true};     // two lines
    case RiderMark::Circle: return {false, false, true, true, false, false};   // a middle line
    case RiderMark::Diamond: return {true, false, true, false, true, false};   // thin stripes
    }
    return {};
}

} // namespace game::models
