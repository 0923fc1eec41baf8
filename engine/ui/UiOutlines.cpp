#include "engine/ui/UiOutlines.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace eng {

namespace {

constexpr int kFirst = '!', kLast = '~';

/// A glyph's bitmap in the atlas and how far its outline reaches, in texels.
struct Source {
    int x = 0, y = 0, w = 0, h = 0;
    int reachX = 0, reachY = 0;
    float texelsPerPixelX = 1, texelsPerPixelY = 1;
};

/// How much of an outline `distance` bake pixels out of the glyph covers: full within its
/// width (as a copy offset that far would), fading over the pixel beyond.
float coverage(float distance, float width) { return std::clamp(width + 1.0f - distance, 0.0f, 1.0f); }

/// Outline cover of the taps 0..reach texels out (times 255).
std::vector<std::uint16_t> tapWeights(int reach, float texelsPerPixel, float width) {
    std::vector<std::uint16_t> w(static_cast<std::size_t>(reach) + 1);
    for (int d = 0; d <= reach; ++d)
        w[static_cast<std::size_t>(d)] =
            static_cast<std::uint16_t>(std::lround(255.0f * coverage(static_cast<float>(d) / texelsPerPixel, width)));
    return w;
}

/// Texels a pass takes at once (a whole number of them, so the compiler can hand the
/// loops to vector instructions at the default optimisation).
constexpr int kChunk = 16;

/// One pass of the growth, along rows (`step` 1) or columns (`step` a row): each of `count`
/// texels from `out` on the largest neighbour of `in` within reach, weighed by how far it
/// lies. Reads and writes up to a chunk past the end.
void growPass(const std::uint8_t* __restrict in, std::uint8_t* __restrict out, int count, std::ptrdiff_t step,
              const std::vector<std::uint16_t>& weights) {
    const int reach = static_cast<int>(weights.size()) - 1;
    const int chunks = (count + kChunk - 1) / kChunk;
    std::fill_n(out, chunks * kChunk, std::uint8_t{0});
    for (int d = -reach; d <= reach; ++d) {
        const unsigned wt = weights[static_cast<std::size_t>(std::abs(d))];
        const std::uint8_t* src = in + d * step;
        for (int c = 0; c < chunks; ++c) {
            std::uint8_t* o = out + c * kChunk;
            const std::uint8_t* i = src + c * kChunk;
            if (wt >= 255) { // within the width: the plain largest
                for (int k = 0; k < kChunk; ++k) o[k] = std::max(o[k], i[k]);
            } else {
                for (int k = 0; k < kChunk; ++k)
                    o[k] = std::max(o[k], static_cast<std::uint8_t>((i[k] * wt + 127u) / 255u));
            }
        }
    }
}

/// Grows the glyph `s` of the atlas `from` (`stride` texels a row) into its block at `to`.
/// Both passes run over one block with room for the taps all round (twice the reach), so
/// each is one run of texels.
void growGlyph(const std::uint8_t* from, int stride, const Source& s, float width, std::uint8_t* to) {
    const int rx = s.reachX, ry = s.reachY;
    const int p = s.w + 4 * rx, q = s.h + 4 * ry;
    const std::size_t size = static_cast<std::size_t>(p) * q + kChunk;
    std::vector<std::uint8_t> glyph(size, 0), rows(size, 0), grown(size, 0);
    for (int y = 0; y < s.h; ++y)
        std::copy_n(from + static_cast<std::ptrdiff_t>(s.y + y) * stride + s.x, s.w,
                    glyph.data() + static_cast<std::ptrdiff_t>(y + 2 * ry) * p + 2 * rx);
    growPass(glyph.data() + rx, rows.data() + rx, p * q - 2 * rx, 1, tapWeights(rx, s.texelsPerPixelX, width));
    const std::ptrdiff_t skip = static_cast<std::ptrdiff_t>(ry) * p;
    growPass(rows.data() + skip, grown.data() + skip, p * (q - 2 * ry), p, tapWeights(ry, s.texelsPerPixelY, width));
    const int w = s.w + 2 * rx, h = s.h + 2 * ry;
    for (int y = 0; y < h; ++y)
        std::memcpy(to + static_cast<std::ptrdiff_t>(y) * stride,
                    grown.data() + static_cast<std::ptrdiff_t>(y + ry) * p + rx, static_cast<std::size_t>(w));
}

/// Makes the atlas `extra` rows taller, moving every texture coordinate that ImGui keeps to
/// where its texel now lies. Its pixels stay where they were.
void growAtlas(ImFontAtlas& atlas, int extra) {
    const int oldH = atlas.TexHeight, newH = oldH + extra;
    const std::size_t oldSize = static_cast<std::size_t>(atlas.TexWidth) * oldH;
    auto* pixels = static_cast<unsigned char*>(IM_ALLOC(static_cast<std::size_t>(atlas.TexWidth) * newH));
    std::memcpy(pixels, atlas.TexPixelsAlpha8, oldSize);
    std::memset(pixels + oldSize, 0, static_cast<std::size_t>(atlas.TexWidth) * extra);
    IM_FREE(atlas.TexPixelsAlpha8);
    atlas.TexPixelsAlpha8 = pixels;
    if (atlas.TexPixelsRGBA32) { // made again from the alpha pixels when asked for
        IM_FREE(atlas.TexPixelsRGBA32);
        atlas.TexPixelsRGBA32 = nullptr;
    }
    const float k = static_cast<float>(oldH) / static_cast<float>(newH);
    atlas.TexHeight = newH;
    atlas.TexUvScale.y = 1.0f / static_cast<float>(newH);
    atlas.TexUvWhitePixel.y *= k;
    for (ImVec4& line : atlas.TexUvLines) {
        line.y *= k;
        line.w *= k;
    }
    for (ImFont* font : atlas.Fonts)
        for (ImFontGlyph& g : font->Glyphs) {
            g.V0 *= k;
            g.V1 *= k;
        }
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

} // namespace

/// Rows of blocks from the top-left, left to right: where each block goes.
struct UiOutlines::Shelves {
    explicit Shelves(int width) : width(width) {}
    int width;
    int x = 1, y = 1, rowHeight = 0;
    ImVec2 place(int w, int h) {
        if (x + w + 1 > width) {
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

float UiOutlines::widthFor(float bakeSize) { return std::max(1.0f, bakeSize / 16.0f); }

/// Where one glyph's outline goes and where it comes from.
struct UiOutlines::Job {
    Source source;
    ImVec2 at;
    float width;
};

void UiOutlines::build(ImFontAtlas& atlas) {
    fonts_.clear();
    built_ = false;
    if (!atlas.TexPixelsAlpha8 || atlas.TexWidth <= 0 || atlas.TexHeight <= 0) return;
    std::vector<Job> jobs;
    Shelves shelves(atlas.TexWidth);
    for (const ImFont* font : atlas.Fonts) {
        Font& f = fonts_.emplace_back();
        f.font = font;
        f.glyphs.resize(kLast - kFirst + 1);
        const float width = widthFor(font->FontSize);
        for (int c = kFirst; c <= kLast; ++c) {
            const ImFontGlyph* g = font->FindGlyphNoFallback(static_cast<ImWchar>(c));
            if (g && g->Visible) f.glyphs[static_cast<std::size_t>(c - kFirst)] = plan(atlas, *g, width, shelves, jobs);
        }
    }
    const int top = atlas.TexHeight;
    growAtlas(atlas, shelves.height());
    for (const Job& j : jobs)
        growGlyph(atlas.TexPixelsAlpha8, atlas.TexWidth, j.source, j.width,
                  atlas.TexPixelsAlpha8 + (static_cast<std::ptrdiff_t>(j.at.y) + top) * atlas.TexWidth +
                      static_cast<std::ptrdiff_t>(j.at.x));
    const ImVec2 scale(1.0f / static_cast<float>(atlas.TexWidth), 1.0f / static_cast<float>(atlas.TexHeight));
    for (Font& f : fonts_)
        for (Glyph& g : f.glyphs) {
            g.u0 *= scale.x;
            g.u1 *= scale.x;
            g.v0 = (g.v0 + static_cast<float>(top)) * scale.y;
            g.v1 = (g.v1 + static_cast<float>(top)) * scale.y;
        }
    built_ = true;
}

UiOutlines::Glyph UiOutlines::plan(const ImFontAtlas& atlas, const ImFontGlyph& g, float width, Shelves& shelves,
                                   std::vector<Job>& jobs) {
    const Source s = sourceOf(atlas, g, width);
    const int w = s.w + 2 * s.reachX, h = s.h + 2 * s.reachY;
    const ImVec2 at = shelves.place(w, h);
    jobs.push_back({s, at, width});
    Glyph out;
    out.shown = true;
    out.x0 = g.X0 - static_cast<float>(s.reachX) / s.texelsPerPixelX;
    out.x1 = g.X1 + static_cast<float>(s.reachX) / s.texelsPerPixelX;
    out.y0 = g.Y0 - static_cast<float>(s.reachY) / s.texelsPerPixelY;
    out.y1 = g.Y1 + static_cast<float>(s.reachY) / s.texelsPerPixelY;
    out.u0 = at.x; // in texels of the added rows until their size is known
    out.v0 = at.y;
    out.u1 = at.x + static_cast<float>(w);
    out.v1 = at.y + static_cast<float>(h);
    return out;
}

const UiOutlines::Font* UiOutlines::find(const ImFont* font) const {
    for (const Font& f : fonts_)
        if (f.font == font) return &f;
    return nullptr;
}

bool UiOutlines::draw(ImDrawList& list, const ImFont* font, float pixels, Vec2 pos, unsigned color,
                      std::string_view text) const {
    const Font* f = built_ ? find(font) : nullptr;
    if (!f || font->FontSize <= 0.0f) return false;
    for (const char ch : text)
        if (ch < ' ' || ch > kLast) return false;
    const float scale = pixels / font->FontSize;
    float x = std::floor(pos.x); // the pen as ImGui sets text
    const float y = std::floor(pos.y);
    list.PushTextureID(font->ContainerAtlas->TexID);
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
