#pragma once
// Outlined text in one layer: every printable ASCII glyph of every bake, grown by its
// outline's width (a sixteenth of the bake's size) and soft at the edge, in rows added
// below the font atlas (one texture, so text and outline draw in one batch). An outlined
// line is then the outline layer and the text on top, where it was the text drawn four
// times offset and once on top: the outline is most of what the interface's text fills.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

struct ImDrawList;
struct ImFont;
struct ImFontAtlas;
struct ImFontGlyph;

namespace eng {

class UiOutlines {
public:
    /// Grows the glyphs of every font in `atlas` (built, its alpha pixels there, no
    /// texture made of it yet) into rows added below them.
    void build(ImFontAtlas& atlas);

    /// Draws the outline of one line of `text` set in `font` at `pixels` height from `pos`
    /// (top-left, as ImDrawList::AddText takes it). False, drawing nothing, before `build`
    /// or when the line holds a glyph without an outline (outside printable ASCII).
    bool draw(ImDrawList& list, const ImFont* font, float pixels, Vec2 pos, unsigned color,
              std::string_view text) const;

    /// Outline width in a bake's own pixels.
    [[nodiscard]] static float widthFor(float bakeSize);

private:
    /// One grown glyph: its quad in the bake's pixels from the pen, its place in the texture.
    struct Glyph {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        bool shown = false;
    };
    struct Font {
        const ImFont* font = nullptr;
        std::vector<Glyph> glyphs; ///< by character from '!'
    };
    struct Shelves;
    struct Job;
    static Glyph plan(const ImFontAtlas& atlas, const ImFontGlyph& g, float width, Shelves& shelves,
                      std::vector<Job>& jobs);
    [[nodiscard]] const Font* find(const ImFont* font) const;

    std::vector<Font> fonts_;
    bool built_ = false;
};

} // namespace eng
