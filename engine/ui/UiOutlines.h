#pragma once
// Outlined text in one layer: every printable ASCII glyph of every bake, grown by its
// outline's width (a sixteenth of the bake's size) and blurred at the edge, in an alpha
// texture of its own. An outlined line is then the outline layer and the text on top, where
// it was the text drawn four times offset and once on top: the outline is most of what the
// interface's text fills.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

struct ImDrawList;
struct ImFont;
struct ImFontAtlas;

namespace eng {

class UiOutlines {
public:
    /// Grows the glyphs of every font in `atlas` (built, with its alpha pixels still there).
    void build(const ImFontAtlas& atlas);
    /// The texture's alpha pixels, row by row (empty before `build`).
    [[nodiscard]] const std::vector<unsigned char>& pixels() const { return pixels_; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    /// The texture the renderer made of `pixels` (ImGui's texture id).
    void setTexture(void* id) { texture_ = id; }

    /// Draws the outline of one line of `text` set in `font` at `pixels` height from `pos`
    /// (top-left, as ImDrawList::AddText takes it). False, drawing nothing, when there is no
    /// texture or the line holds a glyph without an outline (outside printable ASCII).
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
    [[nodiscard]] const Font* find(const ImFont* font) const;

    std::vector<Font> fonts_;
    std::vector<unsigned char> pixels_;
    int width_ = 0, height_ = 0;
    void* texture_ = nullptr;
};

} // namespace eng
