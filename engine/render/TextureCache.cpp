/*
 * Turns texture names into GL textures, generated on first request and kept until releaseAll. A
 * lookup tries the finished textures, then the names known to fail, and only then generates an
 * image, uploads it with a full mipmap chain and applies the current filtering. Changed filter
 * settings are stored and put on the existing textures at once, so those made before and after a
 * change sample alike. Creating, filtering and deleting textures need the GL context current, and
 * that includes destroying a cache that still holds some.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ProceduralTextures.h"

namespace eng {

namespace {

// The EXT, ARB and core 4.6 forms of anisotropic filtering share these two values, so one pair
// serves whichever the driver reports.
constexpr GLenum kMaxAnisotropyExt = 0x84FF;
constexpr GLenum kTextureMaxAnisotropyExt = 0x84FE;

/// The next mipmap level of a w x h RGBA image: each texel the mean of (up to) four.
std::vector<std::uint8_t> halve(const std::uint8_t* src, int w, int h, int& nw, int& nh) {
    // Odd sides round down and a side of 1 stays 1: 5 x 1 becomes 2 x 1, then 1 x 1.
    nw = std::max(1, w / 2);
    nh = std::max(1, h / 2);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(nw) * static_cast<std::size_t>(nh) * 4u);
    // The clamp is for a side of 1: there 2 * x + 1 points past the edge, so the single row or
    // column is read twice.
    auto at = [&](int x, int y, int c) {
        return static_cast<int>(src[(static_cast<std::size_t>(std::min(y, h - 1)) * static_cast<std::size_t>(w) +
                                     static_cast<std::size_t>(std::min(x, w - 1))) *
                                        4u +
                                    static_cast<std::size_t>(c)]);
    };
    for (int y = 0; y < nh; ++y)
        for (int x = 0; x < nw; ++x)
            for (int c = 0; c < 4; ++c) {
                const int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                                at(2 * x + 1, 2 * y + 1, c);
                // Adding 2 rounds to nearest: texels 0, 0, 1, 1 sum to 2 and give 1, where plain
                // division would give 0.
                out[(static_cast<std::size_t>(y) * static_cast<std::size_t>(nw) + static_cast<std::size_t>(x)) * 4u +
                    static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
    return out;
}

// Expects w * h * 4 tightly packed bytes. The texture is left bound and without a minifying filter
// of its own, which the caller sets through filter.
GLuint uploadRgba(int w, int h, const std::uint8_t* pixels) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // Mipmaps made here rather than by glGenerateMipmap: on a software GL its first call
    // costs over 100 ms (it compiles the driver's blit shaders), at the first textured frame.
    std::vector<std::uint8_t> level;
    const std::uint8_t* src = pixels;
    // Goes down to 1 x 1, because a texture sampled with a mipmap filter must have its whole
    // chain: 4 x 4 adds 2 x 2 and 1 x 1.
    for (int lod = 1; w > 1 || h > 1; ++lod) {
        int nw = 0, nh = 0;
        std::vector<std::uint8_t> next = halve(src, w, h, nw, nh);
        glTexImage2D(GL_TEXTURE_2D, lod, GL_RGBA8, nw, nh, 0, GL_RGBA, GL_UNSIGNED_BYTE, next.data());
        // The swap keeps the new pixels alive for the next round, which reads them through src;
        // the older level is freed with next.
        level.swap(next);
        src = level.data();
        w = nw;
        h = nh;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return tex;
}

} // namespace

TextureCache::~TextureCache() { releaseAll(); }

void TextureCache::releaseAll() {
    // Names in unknown_ are kept, so a failed name is not tried or logged again after a release.
    for (auto& [name, tex] : textures_) glDeleteTextures(1, &tex);
    textures_.clear();
    if (standIn_) glDeleteTextures(1, &standIn_);
    standIn_ = 0;
}

GLuint TextureCache::standIn() {
    if (standIn_) return standIn_;
    constexpr int kSide = 4;
    const std::vector<std::uint8_t> white(kSide * kSide * 4, 255);
    standIn_ = uploadRgba(kSide, kSide, white.data());
    filter(standIn_);
    return standIn_;
}

void TextureCache::filter(GLuint tex) const {
    glBindTexture(GL_TEXTURE_2D, tex);
    // Both choices read mipmaps, so they rely on the full chain from uploadRgba.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    trilinear_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    // The limit is negative before the driver is asked and 0 without support, so the parameter is
    // then left alone. A request of 16 with a limit of 8 sets 8.
    if (maxAnisotropy_ > 1.0f)
        glTexParameterf(GL_TEXTURE_2D, kTextureMaxAnisotropyExt, std::clamp(anisotropy_, 1.0f, maxAnisotropy_));
}

void TextureCache::setFiltering(bool trilinear, float anisotropy) {
    // Asked once, on the first call, when a context must be current; 0 then means asked but not
    // supported.
    if (maxAnisotropy_ < 0.0f) {
        maxAnisotropy_ = 0.0f;
        if (gl::version() >= 46 || gl::hasExtension("GL_EXT_texture_filter_anisotropic") ||
            gl::hasExtension("GL_ARB_texture_filter_anisotropic"))
            glGetFloatv(kMaxAnisotropyExt, &maxAnisotropy_);
    }
    if (anisotropy == anisotropy_ && trilinear == trilinear_) return;
    anisotropy_ = anisotropy;
    trilinear_ = trilinear;
    for (auto& [name, tex] : textures_) filter(tex);
    if (standIn_) filter(standIn_);
}

GLuint TextureCache::get(std::string_view name, Log* log) {
    if (name.empty()) return 0;
    auto it = textures_.find(std::string(name));
    if (it != textures_.end()) return it->second;
    if (unknown_.count(std::string(name))) return 0;
    TextureImage img;
    if (!makeProceduralTexture(name, img)) {
        unknown_.insert(std::string(name));
        if (log) log->write("renderer: no texture named \"" + std::string(name) + "\"; drawing it plain");
        return 0;
    }
    const GLuint tex = uploadRgba(img.width, img.height, img.rgba.data());
    filter(tex);
    textures_.emplace(std::string(name), tex);
    return tex;
}

} // namespace eng
