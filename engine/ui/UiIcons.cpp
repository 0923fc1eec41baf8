/*
 * Builds each icon from ImGui primitives added to the caller's draw list. drawUiIcon() checks the
 * name, fits a square Frame into the box and picks the shape by name, with helpers for the shapes
 * that are shared or longer. Coordinates are fractions of the Frame, so an icon scales with its
 * box. The names in isUiIcon() and the branches of drawUiIcon() must match: a listed name without
 * a branch would draw nothing and still return true.
 */
#include "engine/ui/UiIcons.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kPi = 3.14159265f;

/// A square drawing frame: points given in -1..1 around the box centre.
struct Frame {
    ImVec2 c;
    // Pixels per frame unit, half the side of the square. As y points down, at(0, -1) is the top.
    float r;
    ImVec2 at(float x, float y) const { return {c.x + x * r, c.y + y * r}; }
};

// (dx, dy) must be a unit step along one axis: the stem is an upright rectangle and could not
// follow a diagonal.
void arrow(ImDrawList& l, const Frame& f, float dx, float dy, ImU32 col) {
    // A solid triangle pointing along (dx, dy), with a short stem.
    const float px = -dy, py = dx;
    // (px, py) is the direction turned a quarter. Pointing right, it is (0, 1): the tip is at
    // (0.9, 0) and the base corners at (-0.1, 0.75) and (-0.1, -0.75).
    l.AddTriangleFilled(f.at(dx * 0.9f, dy * 0.9f), f.at(-dx * 0.1f + px * 0.75f, -dy * 0.1f + py * 0.75f),
                        f.at(-dx * 0.1f - px * 0.75f, -dy * 0.1f - py * 0.75f), col);
    const ImVec2 a = f.at(-dx * 0.1f + px * 0.3f, -dy * 0.1f + py * 0.3f);
    const ImVec2 b = f.at(-dx * 0.8f - px * 0.3f, -dy * 0.8f - py * 0.3f);
    // a and b are opposite corners, but which is top-left depends on the direction. Pointing
    // right, a is (-0.1, 0.3) and b (-0.8, -0.3), so each axis is sorted.
    l.AddRectFilled(ImVec2(std::min(a.x, b.x), std::min(a.y, b.y)), ImVec2(std::max(a.x, b.x), std::max(a.y, b.y)),
                    col);
}

void circularArrow(ImDrawList& l, const Frame& f, ImU32 col, float thick) {
    // From -63 to 243 degrees, leaving a gap of 54 degrees for the head, which sits at a0.
    const float a0 = -kPi * 0.35f, a1 = kPi * 1.35f;
    l.PathArcTo(f.c, f.r * 0.7f, a0, a1, 24);
    l.PathStroke(col, 0, thick);
    // Arrow head at the end of the arc, pointing along it.
    const ImVec2 tip(f.c.x + std::cos(a0) * f.r * 0.7f, f.c.y + std::sin(a0) * f.r * 0.7f);
    const ImVec2 t(-std::sin(a0), std::cos(a0)); // tangent direction of increasing angle
    const ImVec2 n(std::cos(a0), std::sin(a0));
    const float s = f.r * 0.38f;
    // The point lies at minus t, against increasing angle, so on a screen with y down the arrow
    // turns anticlockwise.
    l.AddTriangleFilled(ImVec2(tip.x - t.x * s, tip.y - t.y * s),
                        ImVec2(tip.x + n.x * s * 0.8f, tip.y + n.y * s * 0.8f),
                        ImVec2(tip.x - n.x * s * 0.8f, tip.y - n.y * s * 0.8f), col);
}

void speaker(ImDrawList& l, const Frame& f, ImU32 col) {
    // Runs to -0.4 while the cone starts at -0.45, so the two overlap and no seam shows.
    l.AddRectFilled(f.at(-0.8f, -0.28f), f.at(-0.4f, 0.28f), col);
    // Clockwise on the screen, the order ImGui expects for filled convex shapes with smooth edges.
    const ImVec2 pts[4] = {f.at(-0.45f, -0.28f), f.at(0.05f, -0.7f), f.at(0.05f, 0.7f), f.at(-0.45f, 0.28f)};
    l.AddConvexPolyFilled(pts, 4, col);
}

} // namespace

bool isUiIcon(std::string_view n) {
    static constexpr std::string_view names[] = {"left",    "right", "up",    "wheelie", "pause", "play", "rewind",
                                                 "restart", "menu",  "sound", "mute",    "close", "tilt", "coin"};
    return std::find(std::begin(names), std::end(names), n) != std::end(names);
}

bool drawUiIcon(ImDrawList& l, std::string_view n, const UiBox& box, unsigned int col) {
    if (!isUiIcon(n)) return false;
    // 0.32 of the shorter side leaves a margin: a box of 100 by 50 gives r = 16, an icon about 32
    // pixels across.
    const Frame f{ImVec2(box.x + box.w * 0.5f, box.y + box.h * 0.5f), std::min(box.w, box.h) * 0.32f};
    // At least 2 pixels, so that lines stay visible in small icons; r = 16 gives 3.52.
    const float thick = std::max(2.0f, f.r * 0.22f);
    if (n == "left") arrow(l, f, -1, 0, col);
    else if (n == "right") arrow(l, f, 1, 0, col);
    else if (n == "up") arrow(l, f, 0, -1, col);
    else if (n == "wheelie") {
        // A wheel with an arrow curling up over it: lift the front.
        l.AddCircle(f.at(-0.35f, 0.45f), f.r * 0.42f, col, 20, thick * 0.8f);
        l.AddCircleFilled(f.at(-0.35f, 0.45f), f.r * 0.12f, col, 12);
        // The angle decreases, so the arc runs from the wheel's right side up and just past its
        // top. Stroking it also clears the path for the next shape.
        l.PathArcTo(f.at(-0.35f, 0.45f), f.r * 1.05f, -kPi * 0.05f, -kPi * 0.55f, 16);
        l.PathStroke(col, 0, thick * 0.8f);
        // Close to where the arc ends, worked out by hand: (-0.35, 0.45) plus 1.05 at -99 degrees
        // is about (-0.51, -0.59). If the arc moves, this must move with it.
        const ImVec2 tip = f.at(-0.53f, -0.6f);
        l.AddTriangleFilled(ImVec2(tip.x - f.r * 0.35f, tip.y), ImVec2(tip.x + f.r * 0.2f, tip.y - f.r * 0.35f),
                            ImVec2(tip.x + f.r * 0.2f, tip.y + f.r * 0.35f), col);
    } else if (n == "pause") {
        l.AddRectFilled(f.at(-0.6f, -0.75f), f.at(-0.15f, 0.75f), col, f.r * 0.08f);
        l.AddRectFilled(f.at(0.15f, -0.75f), f.at(0.6f, 0.75f), col, f.r * 0.08f);
    } else if (n == "play") {
        l.AddTriangleFilled(f.at(-0.55f, -0.8f), f.at(0.85f, 0.0f), f.at(-0.55f, 0.8f), col);
    } else if (n == "rewind") {
        l.AddTriangleFilled(f.at(0.0f, -0.7f), f.at(-0.9f, 0.0f), f.at(0.0f, 0.7f), col);
        // Its tip touches the middle of the first triangle's base, at the frame's centre.
        l.AddTriangleFilled(f.at(0.9f, -0.7f), f.at(0.0f, 0.0f), f.at(0.9f, 0.7f), col);
    } else if (n == "restart") {
        circularArrow(l, f, col, thick);
    } else if (n == "menu") {
        for (float y : {-0.55f, 0.0f, 0.55f})
            l.AddRectFilled(f.at(-0.8f, y - 0.12f), f.at(0.8f, y + 0.12f), col, f.r * 0.1f);
    } else if (n == "sound") {
        speaker(l, f, col);
        // Both waves are centred on the cone's wide end and open 54 degrees to either side.
        for (float rr : {0.45f, 0.75f}) {
            l.PathArcTo(f.at(0.05f, 0.0f), f.r * rr, -kPi * 0.3f, kPi * 0.3f, 10);
            l.PathStroke(col, 0, thick * 0.6f);
        }
    } else if (n == "mute") {
        speaker(l, f, col);
        l.AddLine(f.at(0.3f, -0.35f), f.at(0.9f, 0.35f), col, thick * 0.7f);
        l.AddLine(f.at(0.3f, 0.35f), f.at(0.9f, -0.35f), col, thick * 0.7f);
    } else if (n == "close") {
        l.AddLine(f.at(-0.7f, -0.7f), f.at(0.7f, 0.7f), col, thick);
        l.AddLine(f.at(-0.7f, 0.7f), f.at(0.7f, -0.7f), col, thick);
    } else if (n == "tilt") {
        // A phone in landscape, tilted, with a curved arrow under it.
        const float a = -0.25f, ca = std::cos(a), sa = std::sin(a);
        // Turns the point by about 14 degrees, anticlockwise on the screen, then lifts it by 0.15
        // to make room for the arc below.
        auto rot = [&](float x, float y) { return f.at(x * ca - y * sa, x * sa + y * ca - 0.15f); };
        const ImVec2 q[4] = {rot(-0.85f, -0.45f), rot(0.85f, -0.45f), rot(0.85f, 0.45f), rot(-0.85f, 0.45f)};
        l.AddPolyline(q, 4, col, ImDrawFlags_Closed, thick * 0.6f);
        // With y down, 36 to 144 degrees is the lower part of the circle, lowest at y = 0.75.
        l.PathArcTo(f.at(0.0f, -0.2f), f.r * 0.95f, kPi * 0.2f, kPi * 0.8f, 12);
        l.PathStroke(col, 0, thick * 0.5f);
    } else if (n == "coin") {
        l.AddCircleFilled(f.c, f.r * 0.85f, col, 24);
        // The ring is translucent black whatever `col` is, so it shows as a darker line on the
        // disc.
        l.AddCircle(f.c, f.r * 0.55f, IM_COL32(0, 0, 0, 70), 24, thick * 0.4f);
    }
    return true;
}

} // namespace eng
