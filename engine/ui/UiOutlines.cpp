#include "engine/ui/UiOutlines.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr int kFirst = '!', kLast = '~';
constexpr int kTextureWidth = 1024;

/// A glyph's bitmap in the atlas and how far its outline reaches, in texels.
struct Source {
    int x = 0, y = 0, w = 0, h = 0;
    int reachX = 0, reachY = 0;
    float texelsPerPixelX = 1, texelsPerPixelY = 1;
};

/// How much of an outline `distance` bake pixels out of the glyph covers: full within its
/// width (as a copy offset that far would), fading over the pixel beyond.
float coverage(float distance, float width) { return std::clamp(width + 1.0f - distance, 0.0f, 1.0f); }

/// One pass of the growth along a row or column: the largest neighbour within reach,
/// weighed by how far it lies.
void growLine(const unsigned char* in, int inStride, unsigned char* out, int outStride, int count, int reach,
              float texelsPerPixel, float width) {
    std::vector<unsigned char> weight(static_cast<std::size_t>(reach) + 1);
    for (int d = 0; d <= reach; ++d)
        weight[static_cast<std::size_t>(d)] =
            static_cast<unsigned char>(std::lround(255.0f * coverage(static_cast<float>(d) / texelsPerPixel, width)));
    for (int i = 0; i < count; ++i) {
        int best = 0;
        for (int d = -reach; d <= reach; ++d) {
            const int j = i + d;
            if (j < 0 || j >= count) continue;
            const int v = in[j * inStride] * weight[static_cast<std::size_t>(std::abs(d))];
            best = std::max(best, v);
        }
        out[i * outStride] = static_cast<unsigned char>((best + 127) / 255);
    }
}

/// Grows `src` of the atlas into the `w` x `h` block at `dst` (its glyph centred): rows
/// first, then columns.
void growGlyph(const ImFontAtlas& atlas, const Source& s, float width, unsigned char* dst, int dstStride) {
    const int w = s.w + 2 * s.reachX, h = s.h + 2 * s.reachY;
    std::vector<unsigned char> padded(static_cast<std::size_t>(w) * h, 0), rows(padded.size(), 0);
    for (int y = 0; y < s.h; ++y)
        std::copy_n(atlas.TexPixelsAlpha8 + (s.y + y) * atlas.TexWidth + s.x, s.w,
                    padded.data() + (y + s.reachY) * w + s.reachX);
    for (int y = 0; y < h; ++y)
        growLine(padded.data() + y * w, 1, rows.data() + y * w, 1, w, s.reachX, s.texelsPerPixelX, width);
    for (int x = 0; x < w; ++x)
        growLine(rows.data() + x, w, dst + x, dstStride, h, s.reachY, s.texelsPerPixelY, width);
}

Source sourceOf(const ImFontAtlas& atlas, const ImFontGlyph& g, float width) {
    Source s;
    s.x = static_cast<int>(std::lround(g.U0 * static_cast<float>(atlas.TexWidth)));
    s.y = static_cast<int>(std::lround(g.V0 * static_cast<float>(atlas.TexHeight)));
    s.w = static_cast<int>(std::lround(g.U1 * static_cast<float>(atlas.TexWidth))) - s.x;
    s.h = static_cast<int>(std::lround(g.V1 * static_cast<float>(atlas.TexHeight))) - s.y;
    if (g.X1 > g.X0) s.texelsPerPixelX = static_cast<float>(s.w) / (g.X1 - g.X0);
    if (g.Y1 > g.Y0) s.texelsPerPixelY = static_cast<float>(s.h) / (g.Y1 - g.Y0);
    s.reachX = static_cast<int>(std::ceil((width + 1.0f) * s.texelsPerPixelX)) - 1;
    s.reachY = static_cast<int>(std::ceil((width + 1.0f) * s.texelsPerPixelY)) - 1;
    return s;
}

/// Rows of blocks from the top-left, left to right: where each block goes.
struct Shelves {
    int x = 1, y = 1, rowHeight = 0;
    ImVec2 place(int w, int h) {
        if (x + w + 1 > kTextureWidth) {
            x = 1;
            y += rowHeight + 1;
            rowHeight = 0;
        }
        const ImVec2 at(static_cast<float>(x), static_cast<float>(y));
        x += w + 1;
        rowHeight = std::max(rowHeight, h);
        return at;
    }
    [[nodiscard]] int height() const { return y + rowHeight + 1; }
};

} // namespace

float UiOutlines::widthFor(float bakeSize) { return std::max(1.0f, bakeSize / 16.0f); }

void UiOutlines::build(const ImFontAtlas& atlas) {
    fonts_.clear();
    pixels_.clear();
    width_ = height_ = 0;
    if (!atlas.TexPixelsAlpha8 || atlas.TexWidth <= 0) return;
    struct Job {
        Source source;
        ImVec2 at;
        float width;
    };
    std::vector<Job> jobs;
    Shelves shelves;
    for (const ImFont* font : atlas.Fonts) {
        Font& f = fonts_.emplace_back();
        f.font = font;
        f.glyphs.resize(kLast - kFirst + 1);
        const float width = widthFor(font->FontSize);
        for (int c = kFirst; c <= kLast; ++c) {
            const ImFontGlyph* g = font->FindGlyphNoFallback(static_cast<ImWchar>(c));
            if (!g || !g->Visible) continue;
            const Source s = sourceOf(atlas, *g, width);
            const ImVec2 at = shelves.place(s.w + 2 * s.reachX, s.h + 2 * s.reachY);
            jobs.push_back({s, at, width});
            Glyph& out = f.glyphs[static_cast<std::size_t>(c - kFirst)];
            out.shown = true;
            out.x0 = g->X0 - static_cast<float>(s.reachX) / s.texelsPerPixelX;
            out.x1 = g->X1 + static_cast<float>(s.reachX) / s.texelsPerPixelX;
            out.y0 = g->Y0 - static_cast<float>(s.reachY) / s.texelsPerPixelY;
            out.y1 = g->Y1 + static_cast<float>(s.reachY) / s.texelsPerPixelY;
            out.u0 = at.x; // in texels until the texture's height is known
            out.v0 = at.y;
            out.u1 = at.x + static_cast<float>(s.w + 2 * s.reachX);
            out.v1 = at.y + static_cast<float>(s.h + 2 * s.reachY);
        }
    }
    width_ = kTextureWidth;
    height_ = shelves.height();
    pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
    for (const Job& j : jobs)
        growGlyph(atlas, j.source, j.width,
                  pixels_.data() + static_cast<std::size_t>(j.at.y) * width_ + static_cast<std::size_t>(j.at.x), width_);
    for (Font& f : fonts_)
        for (Glyph& g : f.glyphs) {
            g.u0 /= static_cast<float>(width_);
            g.u1 /= static_cast<float>(width_);
            g.v0 /= static_cast<float>(height_);
            g.v1 /= static_cast<float>(height_);
        }
}

const UiOutlines::Font* UiOutlines::find(const ImFont* font) const {
    for (const Font& f : fonts_)
        if (f.font == font) return &f;
    return nullptr;
}

bool UiOutlines::draw(ImDrawList& list, const ImFont* font, float pixels, Vec2 pos, unsigned color,
                      std::string_view text) const {
    const Font* f = texture_ ? find(font) : nullptr;
    if (!f || font->FontSize <= 0.0f) return false;
    for (const char ch : text)
        if (ch < ' ' || ch > kLast) return false;
    const float scale = pixels / font->FontSize;
    float x = std::floor(pos.x); // the pen as ImGui sets text
    const float y = std::floor(pos.y);
    list.PushTextureID(texture_);
    for (const char ch : text) {
        const ImFontGlyph* g = font->FindGlyph(static_cast<ImWchar>(ch));
        if (!g) continue;
        if (ch != ' ') {
            const Glyph& o = f->glyphs[static_cast<std::size_t>(ch - kFirst)];
            if (o.shown) {
                list.PrimReserve(6, 4);
                list.PrimRectUV(ImVec2(x + o.x0 * scale, y + o.y0 * scale), ImVec2(x + o.x1 * scale, y + o.y1 * scale),
                                ImVec2(o.u0, o.v0), ImVec2(o.u1, o.v1), color);
            }
        }
        x += g->AdvanceX * scale;
    }
    list.PopTextureID();
    return true;
}

} // namespace eng
