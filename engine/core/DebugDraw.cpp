/*
 * Collects the frame's debug shapes in one list. The drawing calls all pass through add, which
 * drops them while drawing is off, so callers need no check of their own.
 */
#include "engine/core/DebugDraw.h"

#include <algorithm>

namespace eng {

void DebugDraw::add(DebugShape::Kind kind, Vec3 a, Vec3 b, Vec4 color) {
    if (active_) shapes_.push_back({kind, a, b, color});
}

void DebugDraw::line(Vec3 from, Vec3 to, Vec4 color) { add(DebugShape::Kind::Line, from, to, color); }
void DebugDraw::wireCube(Vec3 center, Vec3 size, Vec4 color) { add(DebugShape::Kind::WireCube, center, size, color); }
void DebugDraw::solidCube(Vec3 center, Vec3 size, Vec4 color) { add(DebugShape::Kind::SolidCube, center, size, color); }
void DebugDraw::wireSphere(Vec3 center, float radius, Vec4 color) {
    add(DebugShape::Kind::WireSphere, center, Vec3(radius), color);
}

// Must run before the frame's first shape, since it empties the list. Forcing takes effect here,
// not at once.
void DebugDraw::beginFrame(bool sceneWantsIt) {
    shapes_.clear();
    active_ = forced_ || sceneWantsIt;
}

std::size_t DebugDraw::count(DebugShape::Kind kind) const {
    return static_cast<std::size_t>(
        std::count_if(shapes_.begin(), shapes_.end(), [kind](const DebugShape& s) { return s.kind == kind; }));
}

} // namespace eng
