#pragma once
// Rounded rectangles filled as ImGui fills them (the same vertices, the same soft edge),
// but with the inside laid out as one large rectangle between the corners instead of a
// fan of long thin triangles from one corner. The pixels are the same; a software GL
// (llvmpipe) fills the large rectangle's tiles whole instead of testing every fan
// triangle's edges across them: an eighth off the menu's interface there.
#include <imgui.h>

namespace eng {

/// As `list.AddRectFilled(a, b, color, rounding, flags)`.
void addRoundedRectFilled(ImDrawList& list, ImVec2 a, ImVec2 b, ImU32 color, float rounding, ImDrawFlags flags = 0);

} // namespace eng
