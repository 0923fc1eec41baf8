#pragma once
// Draws a laid-out interface into an ImGui draw list, back to front:
//   Image   a rounded panel in its colour; with an icon, just the icon in that colour
//   Slider  a rounded bar, filled to its value
//   Button  a rounded plate in its colour with its icon and caption; greyed when it does
//           not accept input, darker and sunk while held
//   Label   outlined text of its size, aligned in its box, shrunk to fit its width
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/ui/UiLayout.h"

struct ImDrawList;

namespace eng {

class UiFonts;

/// Draws every element of `layout`. A plain rectangle (a dimming overlay, say) leaves out
/// what a solid area in front of it covers: those pixels end up that area's colour anyway.
void drawUi(const UiLayout& layout, ImDrawList& list, const UiFonts& fonts);

/// A part of the screen that an element paints in one opaque colour: nothing drawn before
/// it there shows, nor the 3D view.
struct UiSolidArea {
    /// The element's place in `layout.elements()`.
    std::size_t element = 0;
    UiBox box;
};

/// The solid areas of `layout`, back to front: the inside of each opaque plain panel, less
/// its rounded corners and a pixel of soft edge all round.
std::vector<UiSolidArea> uiSolidAreas(const UiLayout& layout);

/// Draws `text` at `pixels` height centred vertically in `box`, aligned by `align`
/// (0 left, 1 centre, 2 right), with an optional dark outline.
void drawUiText(ImDrawList& list, const UiFonts& fonts, std::string_view text, float pixels, const UiBox& box,
                int align, Vec4 color, bool outline);

} // namespace eng
