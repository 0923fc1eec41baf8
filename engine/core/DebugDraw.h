#pragma once
// Debug drawing: lines, wire and solid cubes and wire spheres in world space, each with its
// own colour, for tools that show what they see (nodes, joins, previews). The list is
// cleared at the start of every frame and filled during it; the renderer draws it after
// the 3D view in one pass, and headless tests read it back.
//
// Drawing is on for a frame when the scene asks for it (RenderSettings::debugDrawing) or
// when it is forced (the --debug-draw option); while off, calls are dropped and behaviours'
// `onDebugDraw` steps are not run.
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct DebugShape {
    enum class Kind { Line, WireCube, SolidCube, WireSphere };
    Kind kind = Kind::Line;
    /// Line: start; cubes and spheres: centre.
    Vec3 a{0.0f};
    /// Line: end; cubes: full edge lengths; spheres: (radius, radius, radius).
    Vec3 b{0.0f};
    Vec4 color{1.0f};
};

namespace debug_colors {
inline constexpr Vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Vec4 kGray{0.5f, 0.5f, 0.5f, 1.0f};
} // namespace debug_colors

class DebugDraw {
public:
    void line(Vec3 from, Vec3 to, Vec4 color);
    void wireCube(Vec3 center, Vec3 size, Vec4 color);
    void solidCube(Vec3 center, Vec3 size, Vec4 color);
    void wireSphere(Vec3 center, float radius, Vec4 color);

    /// Starts a frame: empties the list and says whether this frame draws.
    void beginFrame(bool sceneWantsIt);
    [[nodiscard]] bool active() const { return active_; }
    /// Drawing on in every scene (the --debug-draw option).
    void setForced(bool on) { forced_ = on; }
    [[nodiscard]] bool forced() const { return forced_; }

    [[nodiscard]] const std::vector<DebugShape>& shapes() const { return shapes_; }
    /// How many shapes of one kind this frame holds.
    [[nodiscard]] std::size_t count(DebugShape::Kind kind) const;

private:
    void add(DebugShape::Kind kind, Vec3 a, Vec3 b, Vec4 color);
    std::vector<DebugShape> shapes_;
    bool active_ = false;
    bool forced_ = false;
};

} // namespace eng
