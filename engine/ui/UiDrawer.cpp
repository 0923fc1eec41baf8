/*
 * Turns a laid-out interface into ImGui draw commands, in the layout's element order so that later
 * elements cover earlier ones. drawUi first gathers the opaque areas of the whole layout, then
 * gives each plain rectangle only those that come after it, to be cut out of its fill. Within one
 * element the image, slider, button, label and focus ring are stacked in that order. Button
 * captions and labels choose their own size, then share drawUiText, which shrinks, places and
 * outlines the rows. Sizes in design units are multiplied by the element's scale to give pixels.
 */
#include "engine/ui/UiDrawer.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <string>
#include <vector>

#include "engine/components/Button.h"
#include "engine/components/UiRect.h"
#include "engine/components/Image.h"
#include "engine/components/Label.h"
#include "engine/components/Slider.h"
#include "engine/ui/UiFills.h"
#include "engine/ui/UiFonts.h"
#include "engine/ui/UiIcons.h"

namespace eng {

namespace {

/// Alpha below which nothing is drawn.
constexpr float kInvisible = 1.0f / 255.0f;

// ImGui clamps each channel to 0..1 here, so an out-of-range colour cannot spill into the
// neighbouring channel's bits.
ImU32 rgba(Vec4 c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }
ImVec2 tl(const UiBox& b) { return {b.x, b.y}; }
ImVec2 br(const UiBox& b) { return {b.x + b.w, b.y + b.h}; }
// The weights add up to 1, so white gives 1 and a grey gives its own level.
float luminance(Vec4 c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// Splits at each newline and keeps empty rows: "a\n" gives "a" and "", and empty text gives one
// empty row. The rows are views into `text`, which must outlive them.
std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        out.push_back(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return out;
}

// Needs an element with an image; a negative rounding counts as square.
float roundingOf(const UiElement& e) { return std::max(0.0f, e.image->rounding) * e.scale; }

/// `box` less `hole`: up to four rectangles, above, below, left and right of the hole.
void cutOut(const UiBox& box, const UiBox& hole, std::vector<UiBox>& out) {
    const float x0 = std::max(box.x, hole.x), x1 = std::min(box.x + box.w, hole.x + hole.w);
    const float y0 = std::max(box.y, hole.y), y1 = std::min(box.y + box.h, hole.y + hole.h);
    // Areas that merely touch do not overlap, so the box stays whole.
    if (x0 >= x1 || y0 >= y1) {
        out.push_back(box);
        return;
    }
    // The upper and lower pieces take the full width and the side pieces only the hole's height,
    // so no two overlap and a translucent colour is never blended twice. A 100x100 box at the
    // origin with a 40x50 hole at (20, 30) gives 100x30 above, 100x20 below, 20x50 left and 40x50
    // right: 8000 pixels, the box less the hole's 2000.
    const float right = box.x + box.w, bottom = box.y + box.h;
    if (y0 > box.y) out.push_back({box.x, box.y, box.w, y0 - box.y});
    if (bottom > y1) out.push_back({box.x, y1, box.w, bottom - y1});
    if (x0 > box.x) out.push_back({box.x, y0, x0 - box.x, y1 - y0});
    if (right > x1) out.push_back({x1, y0, right - x1, y1 - y0});
}

/// A square-cornered plain image, less the solid areas in front of it.
void drawPlainRect(ImDrawList& l, const UiElement& e, ImU32 color, const std::vector<UiBox>& solidInFront) {
    // Kept between calls to reuse their memory; both are refilled before they are read.
    static thread_local std::vector<UiBox> pieces, next;
    pieces.assign(1, e.box);
    // Each hole cuts what the earlier holes left. A piece that is wholly covered adds nothing, so
    // a hidden rectangle ends with no pieces and draws nothing.
    for (const UiBox& hole : solidInFront) {
        next.clear();
        for (const UiBox& p : pieces) cutOut(p, hole, next);
        pieces.swap(next);
    }
    for (const UiBox& p : pieces) l.AddRectFilled(tl(p), br(p), color);
}

void drawImage(ImDrawList& l, const UiElement& e, const std::vector<UiBox>& solidInFront) {
    const Image& im = *e.image;
    if (im.color.a < kInvisible) return; // see-through: costs fill and shows nothing
    // When the icon is not drawn, the image falls through to a plain panel.
    if (!im.icon.empty() && drawUiIcon(l, im.icon, e.box, rgba(im.color))) return;
    if (roundingOf(e) <= 0.0f) drawPlainRect(l, e, rgba(im.color), solidInFront);
    else addRoundedRectFilled(l, tl(e.box), br(e.box), rgba(im.color), roundingOf(e));
}

void drawSlider(ImDrawList& l, const UiElement& e) {
    const Slider& s = *e.slider;
    const float r = std::min(e.box.h * 0.5f, 10.0f * e.scale);
    addRoundedRectFilled(l, tl(e.box), br(e.box), rgba(s.backColor), r);
    const float f = s.fraction();
    if (f > 0.0f) {
        UiBox fill = e.box;
        // The fill is never narrower than its two rounded ends, nor wider than the bar. On a
        // 200x20 bar at scale 1, r is 10, so a fraction of 0.05 would give 10 pixels and is raised
        // to 20.
        fill.w = std::max(e.box.w * f, std::min(e.box.w, 2.0f * r));
        addRoundedRectFilled(l, tl(fill), br(fill), rgba(s.fillColor), r);
    }
    l.AddRect(tl(e.box), br(e.box), IM_COL32(255, 255, 255, 60), r, 0, std::max(1.0f, e.scale));
    if (s.interactable) {
        // The knob stands at the true fraction, even where the fill was widened.
        const float x = e.box.x + e.box.w * f;
        l.AddCircleFilled(ImVec2(x, e.box.y + e.box.h * 0.5f), e.box.h * 0.7f, IM_COL32(255, 255, 255, 235), 20);
    }
}

/// A shadow along the bottom edge that lifts an unpressed button. Under an opaque plate
/// only what lies below the plate's rounded bottom shows, so only that much is filled.
void drawButtonShadow(ImDrawList& l, const UiBox& box, float rounding, float scale, bool opaquePlate) {
    UiBox shadow = box;
    shadow.h = std::min(box.h, 2.0f * rounding + 3.0f * scale);
    shadow.y = box.y + box.h + 3.0f * scale - shadow.h;
    const float hiddenTo = box.y + box.h - rounding; // the plate is full width above here
    if (!opaquePlate || hiddenTo <= shadow.y) {
        addRoundedRectFilled(l, tl(shadow), br(shadow), IM_COL32(0, 0, 0, 70), rounding);
        return;
    }
    // The height is cut before the top moves, since it needs the old top; the bottom edge stays
    // put. For a 60 high plate with rounding 14 at scale 1, the shadow goes from 31 high at 32
    // below the plate's top to 17 high at 46, ending at 63 both times.
    shadow.h -= hiddenTo - shadow.y;
    shadow.y = hiddenTo;
    addRoundedRectFilled(l, tl(shadow), br(shadow), IM_COL32(0, 0, 0, 70), rounding, ImDrawFlags_RoundCornersBottom);
}

void drawButton(ImDrawList& l, const UiElement& e, const UiFonts& fonts, float textScale) {
    const Button& b = *e.button;
    Vec4 plate = b.color;
    const bool live = b.accepting();
    const bool current = !live && b.showsCurrent && b.isActiveAndEnabled();
    if (current) { // the open tab: lit and underlined, not greyed
        plate = Vec4(glm::mix(glm::vec3(plate), glm::vec3(1.0f), 0.22f), 1.0f);
    } else if (!live) {
        const float g = luminance(plate);
        // Three quarters of the way to the grey of equal brightness, and under half as opaque.
        plate = Vec4(glm::mix(glm::vec3(plate), glm::vec3(g), 0.75f), plate.a * 0.45f);
    } else if (b.held()) {
        plate = Vec4(glm::vec3(plate) * 0.65f, std::min(1.0f, plate.a + 0.1f));
    }
    const float rounding = std::min(std::min(e.box.w, e.box.h) * 0.3f, 14.0f * e.scale);
    const float sink = b.held() ? 2.0f * e.scale : 0.0f;
    UiBox box = e.box;
    // Uses the unsunk box and comes before the plate, which has to cover it.
    if (!b.held() && live) drawButtonShadow(l, box, rounding, e.scale, plate.a >= 1.0f);
    box.y += sink;
    if (plate.a >= kInvisible) addRoundedRectFilled(l, tl(box), br(box), rgba(plate), rounding);
    l.AddRect(tl(box), br(box), IM_COL32(255, 255, 255, live || current ? 110 : 40), rounding, 0,
              std::max(1.5f, 1.5f * e.scale));
    if (current) {
        // Inset by the rounding at both ends, so the bar stays within the straight part of the
        // bottom edge.
        const UiBox bar{box.x + rounding, box.y + box.h - 5.0f * e.scale, box.w - 2.0f * rounding, 3.0f * e.scale};
        addRoundedRectFilled(l, tl(bar), br(bar), IM_COL32(255, 255, 255, 235), 1.5f * e.scale);
    }

    // Dark ink only on a plate both light and fairly opaque; through a faint plate the background
    // shows, so its lightness says little.
    Vec4 ink = luminance(plate) > 0.7f && plate.a > 0.5f ? Vec4(0.08f, 0.08f, 0.1f, 1.0f) : Vec4(1.0f);
    if (!live && !current) ink.a = 0.5f;
    std::string_view icon = b.icon;
    // drawUi does not draw the image of an element with a button, so its icon has to be taken up
    // here.
    if (icon.empty() && e.image) icon = e.image->icon;
    const bool hasIcon = isUiIcon(icon);
    UiBox textBox = box;
    if (hasIcon) {
        UiBox iconBox = box;
        if (!b.caption.empty()) {
            // A square, but at most 40 % of the width: a 200x60 button gives the icon 60 and the
            // caption 140.
            iconBox.w = std::min(box.w * 0.4f, box.h);
            textBox.x += iconBox.w;
            textBox.w -= iconBox.w;
        }
        drawUiIcon(l, icon, iconBox, rgba(ink));
    }
    if (!b.caption.empty()) {
        // A 60 high button at scale 1 starts at 25.2 pixels; a text scale of 1.5 asks for 37.8 and
        // gets 37.2.
        const float px = std::min(box.h * 0.42f, 26.0f * e.scale);
        // Larger captions as far as the button's height holds them (0.62 of it).
        const float larger = textScale > 1.0f ? std::max(px, std::min(px * textScale, box.h * 0.62f)) : px;
        drawUiText(l, fonts, b.caption, larger, textBox, 1, ink, false);
    }
}

/// Larger text (the text-size setting) grows only as far as the label's box holds its
/// lines, and never below the normal size.
float labelPixels(const UiElement& e, float textScale) {
    const Label& lb = *e.label;
    const float normal = std::max(1.0f, lb.fontSize) * e.scale;
    if (textScale <= 1.0f) return normal;
    const float rows = 1.0f + static_cast<float>(std::count(lb.text.begin(), lb.text.end(), '\n'));
    // 1.15 is the line height drawUiText uses, and the two must agree. Two rows in a 50 high box
    // allow 21.7 pixels, so a 20 pixel label at text scale 1.5 gets 21.7, not 30.
    const float fits = e.box.h / (rows * 1.15f);
    return std::max(normal, std::min(normal * textScale, fits));
}

void drawLabel(ImDrawList& l, const UiElement& e, const UiFonts& fonts, float textScale) {
    const Label& lb = *e.label;
    if (lb.text.empty()) return;
    const int align = lb.align == Label::Align::Left ? 0 : (lb.align == Label::Align::Right ? 2 : 1);
    drawUiText(l, fonts, lb.text, labelPixels(e, textScale), e.box, align, lb.color, lb.outline);
}

} // namespace

void drawUiText(ImDrawList& l, const UiFonts& fonts, std::string_view text, float pixels, const UiBox& box, int align,
                Vec4 color, bool outline) {
    ImFont* font = fonts.pick(pixels);
    if (!font || text.empty() || pixels <= 0.5f) return;
    const auto rows = lines(text);
    // Shrink (down to 60 %) rather than spill out of the box sideways.
    float widest = 0;
    for (auto r : rows)
        widest = std::max(widest, font->CalcTextSizeA(pixels, FLT_MAX, 0, r.data(), r.data() + r.size()).x);
    // The widest row sets one size for all rows. In a box 100 wide, a row of 125 shrinks to 0.8;
    // one of 250 stops at 0.6 and still spills out.
    if (widest > box.w && box.w > 0) pixels *= std::max(0.6f, box.w / widest);
    // The size may have changed, so the font is picked again and each row is measured again below.
    font = fonts.pick(pixels);
    const float lineH = pixels * 1.15f;
    // Centres the block of rows, then each row within its line. One 20 pixel row in a 50 high box
    // has a 23 pixel line: 13.5 + 1.5 puts its top at 15, leaving 15 below.
    float y = box.y + (box.h - lineH * static_cast<float>(rows.size())) * 0.5f + (lineH - pixels) * 0.5f;
    const ImU32 ink = rgba(color);
    // Clamped so that the outline's alpha stays within a byte when packed.
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    const float o = std::max(1.0f, pixels / 16.0f);
    for (auto r : rows) {
        const float w = font->CalcTextSizeA(pixels, FLT_MAX, 0, r.data(), r.data() + r.size()).x;
        float x = box.x;
        if (align == 1) x = box.x + (box.w - w) * 0.5f;
        else if (align == 2) x = box.x + box.w - w;
        // Whole pixels keep the glyphs sharp. `y` itself keeps its fraction, so rounding does not
        // add up from row to row.
        x = std::floor(x);
        const float yy = std::floor(y);
        // One layer of grown glyphs (a touch darker: the offset copies overlapped); four
        // diagonal copies for a line the outline layer lacks a glyph of.
        if (outline && !fonts.outlines().draw(l, font, pixels, Vec2(x, yy),
                                              IM_COL32(10, 10, 20, static_cast<int>(230 * alpha)), r)) {
            const ImU32 edge = IM_COL32(10, 10, 20, static_cast<int>(200 * alpha));
            static constexpr float dirs[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
            for (const auto& d : dirs)
                l.AddText(font, pixels, ImVec2(x + d[0] * o, yy + d[1] * o), edge, r.data(), r.data() + r.size());
        }
        l.AddText(font, pixels, ImVec2(x, yy), ink, r.data(), r.data() + r.size());
        y += lineH;
    }
}

std::vector<UiSolidArea> uiSolidAreas(const UiLayout& layout) {
    std::vector<UiSolidArea> out;
    const std::vector<UiElement>& all = layout.elements();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const UiElement& e = all[i];
        // Only a plain opaque panel hides all behind it: an icon leaves gaps, and a button's image
        // is not painted as a panel.
        if (!e.image || e.button || !e.image->icon.empty() || e.image->color.a < 1.0f) continue;
        // Inside the straight sides (the corners' arcs lie within the rounding of them),
        // clear of the soft edge.
        const float r = roundingOf(e);
        // A 200x100 panel with rounding 12 gives 198x74. A panel whose rounding takes up its
        // height gives none.
        const UiBox inside{e.box.x + 1.0f, e.box.y + r + 1.0f, e.box.w - 2.0f, e.box.h - 2.0f * r - 2.0f};
        if (inside.w > 0.0f && inside.h > 0.0f) out.push_back({i, inside});
    }
    return out;
}

/// The keys' focus: a bright ring around the control, clear of its edge.
void drawFocusRing(ImDrawList& l, const UiElement& e) {
    const float gap = 4.0f * e.scale, width = std::max(2.0f, 3.5f * e.scale);
    const UiBox ring{e.box.x - gap, e.box.y - gap, e.box.w + 2.0f * gap, e.box.h + 2.0f * gap};
    const float rounding = std::min(std::min(ring.w, ring.h) * 0.3f, 16.0f * e.scale);
    // The wider dark ring goes first and shows on both sides of the bright one, which keeps it
    // visible on light backgrounds.
    l.AddRect(tl(ring), br(ring), IM_COL32(20, 20, 30, 200), rounding, 0, width + 2.0f * e.scale);
    l.AddRect(tl(ring), br(ring), IM_COL32(255, 236, 90, 255), rounding, 0, width);
}

void drawUi(const UiLayout& layout, ImDrawList& list, const UiFonts& fonts) {
    const std::vector<UiSolidArea> solid = uiSolidAreas(layout);
    std::vector<UiBox> solidInFront;
    for (std::size_t i = 0; i < layout.elements().size(); ++i) {
        const UiElement& e = layout.elements()[i];
        solidInFront.clear();
        // Strictly later elements only: an area must not cut its own panel, nor anything drawn
        // over it.
        for (const UiSolidArea& a : solid)
            if (a.element > i) solidInFront.push_back(a.box);
        if (e.image && !e.button) drawImage(list, e, solidInFront);
        if (e.slider) drawSlider(list, e);
        if (e.button) drawButton(list, e, fonts, layout.textScale());
        if (e.label) drawLabel(list, e, fonts, layout.textScale());
        if (e.rect->focused && (e.button || e.slider)) drawFocusRing(list, e);
    }
}

} // namespace eng
