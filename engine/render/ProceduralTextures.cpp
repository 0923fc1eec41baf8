/*
 * Paints textures pixel by pixel from small formulas and picks them by name. Each painter hands
 * paint() a function from texture coordinates and pixel position to a colour, built from hash(),
 * valueNoise() and band(). makeProceduralTexture first looks in a store of images painted ahead by
 * prepareProceduralTextures and otherwise paints on the spot. That store is the only changing
 * state shared between threads, and its mutex guards each access.
 */
#include "engine/render/ProceduralTextures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>
#include <unordered_map>

#include "engine/core/Math.h"

namespace eng {

namespace {

using Shader = std::function<Vec3(float u, float v, int x, int y)>;

/// Repeatable white noise in 0..1 for an integer lattice point.
float hash(int x, int y, int seed = 0) {
    // Unsigned arithmetic makes the overflow wrap in a defined way, also for negative coordinates.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // The low 16 bits over 65535 can give both 0 and 1 exactly.
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

/// Smooth value noise that wraps every `period` lattice cells.
float valueNoise(float x, float y, int period, int seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto at = [&](int i, int j) {
        // The remainder of a negative number is negative in C++, so the period is added and taken
        // again: with period 4, -1 becomes 3 and 4 becomes 0. Opposite edges thus share their
        // lattice values.
        return hash(((i % period) + period) % period, ((j % period) + period) % period, seed);
    };
    // This curve is flat at both ends of a cell, so no creases show along the lattice; 0.25
    // becomes about 0.156.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = glm::mix(at(x0, y0), at(x0 + 1, y0), sx);
    const float b = glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), sx);
    return glm::mix(a, b, sy);
}

TextureImage paint(int w, int h, const Shader& shade) {
    TextureImage img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Sampling at pixel centres keeps u and v strictly between 0 and 1. The clamp lets
            // formulas overshoot without leaving the range of a byte.
            const Vec3 c = glm::clamp(shade((static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                                            (static_cast<float>(y) + 0.5f) / static_cast<float>(h), x, y),
                                      0.0f, 1.0f);
            std::uint8_t* p =
                &img.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) *
                          4u];
            // Adding 0.5 before the cut rounds to the nearest step: 0.62 gives 158.6 and so 158.
            p[0] = static_cast<std::uint8_t>(c.r * 255.0f + 0.5f);
            p[1] = static_cast<std::uint8_t>(c.g * 255.0f + 0.5f);
            p[2] = static_cast<std::uint8_t>(c.b * 255.0f + 0.5f);
            p[3] = 255;
        }
    return img;
}

/// Soft-edged band: 1 inside |d| < halfWidth, fading over `soft`.
float band(float d, float halfWidth, float soft) {
    // The fade is centred on the edge: the result is 0.5 at |d| = halfWidth, 1 from soft / 2
    // inside it and 0 from soft / 2 outside. `soft` must not be 0.
    return std::clamp((halfWidth - std::abs(d)) / soft + 0.5f, 0.0f, 1.0f);
}

// The noise repeats after 16 cells of 16 pixels, so image sides must be multiples of 256 for it to
// wrap; road() and the plain asphalt keep to that.
Vec3 asphalt(int x, int y) {
    const float grain =
        hash(x, y, 7) * 0.06f + valueNoise(static_cast<float>(x) / 16.0f, static_cast<float>(y) / 16.0f, 16, 3) * 0.05f;
    return Vec3(0.27f, 0.28f, 0.3f) + Vec3(grain);
}

TextureImage road() {
    // 256 across 24 m, 512 along a 50 m tile: a dash is 6 m long every 10 m.
    return paint(256, 512, [](float u, float v, int x, int y) {
        Vec3 c = asphalt(x, y);
        // One pixel across the road, so the lines get a smooth edge without blurring.
        const float soft = 1.0f / 256.0f;
        // Each edge line is 0.016 of the width, about 0.38 m of 24 m, centred 0.72 m from the
        // side.
        float paintAmount = std::max(band(u - 0.03f, 0.008f, soft), band(u - 0.97f, 0.008f, soft));
        const float dash = std::fmod(v * 5.0f, 1.0f);
        if (dash < 0.6f)
            for (float lane : {0.25f, 0.5f, 0.75f}) paintAmount = std::max(paintAmount, band(u - lane, 0.006f, soft));
        return glm::mix(c, Vec3(0.95f, 0.95f, 0.92f), paintAmount);
    });
}

TextureImage checker() {
    return paint(128, 128, [](float u, float v, int, int) {
        // Both cell numbers run from 0 to 7, and an odd sum is white: u = 0.3, v = 0.1 gives 2 +
        // 0, a grey square.
        const int cell = (static_cast<int>(u * 8) + static_cast<int>(v * 8)) % 2;
        return cell ? Vec3(1.0f) : Vec3(0.62f);
    });
}

TextureImage stripes() {
    return paint(128, 128, [](float u, float v, int, int) {
        const float s = std::fmod(u + v, 0.5f) / 0.5f; // two stripe pairs per repeat
        // Centred on 0.25 with the same half width, the band makes the first half of each repeat
        // yellow and leaves the rest black.
        const float edge = band(s - 0.25f, 0.25f, 0.02f);
        return glm::mix(Vec3(0.08f), Vec3(1.0f, 0.82f, 0.05f), edge);
    });
}

TextureImage grid() {
    return paint(256, 256, [](float u, float v, int, int) {
        auto line = [](float t) {
            const float f = std::fmod(t * 8.0f, 1.0f);
            // A line straddles the cell border, so distance is measured to the border at 0 and to
            // the one at 1; f = 0.98 lies on the line through the second band.
            return std::max(band(f, 0.03f, 0.02f), band(f - 1.0f, 0.03f, 0.02f));
        };
        const float l = std::max(line(u), line(v));
        return glm::mix(Vec3(0.12f, 0.13f, 0.16f), Vec3(1.0f), l);
    });
}

TextureImage sand() {
    return paint(256, 256, [](float u, float v, int x, int y) {
        // Six whole waves run along v, and noise with a period of 4 cells over the image bends
        // them by up to 0.8 of a wave, so the ripples meet at the edges.
        const float ripple = 0.5f + 0.5f * std::sin((v * 6.0f + valueNoise(u * 4, v * 4, 4, 11) * 0.8f) * 6.2831853f);
        const float grain = hash(x, y, 5);
        return Vec3(0.93f, 0.8f, 0.55f) * (0.86f + 0.08f * ripple + 0.08f * grain);
    });
}

TextureImage bricks() {
    return paint(256, 256, [](float u, float v, int x, int y) {
        const float rows = 8.0f, cols = 4.0f;
        const float row = std::floor(v * rows);
        // Odd rows move by half a brick to give the usual bond.
        const float shift = std::fmod(row, 2.0f) * 0.5f;
        const float bu = u * cols + shift, bv = v * rows;
        const float fu = bu - std::floor(bu), fv = bv - std::floor(bv);
        // Bricks are 64 x 32 pixels, so 0.05 of the width and 0.1 of the height both give joints
        // of about 3 pixels.
        const bool mortar = fu < 0.05f || fv < 0.1f;
        if (mortar) return Vec3(0.82f, 0.8f, 0.75f);
        // Hashing the brick's cell and not the pixel gives the whole brick one tone.
        const float tone = hash(static_cast<int>(std::floor(bu)), static_cast<int>(row), 9);
        return Vec3(0.62f, 0.26f, 0.18f) * (0.82f + 0.3f * tone) + Vec3(hash(x, y, 2) * 0.04f);
    });
}

TextureImage wood() {
    return paint(256, 256, [](float u, float v, int x, int y) {
        const float plank = std::floor(u * 4.0f);
        const float fu = u * 4.0f - plank;
        // Six grain waves cross each plank, and the noise shifts them by up to four. The plank
        // number is the seed, so the pattern differs between planks.
        const float grain =
            0.5f + 0.5f * std::sin((fu * 3.0f + valueNoise(u * 8, v * 8, 8, static_cast<int>(plank)) * 2.0f) *
                                   6.2831853f * 2.0f);
        // The first 4% of each plank, some 2.5 of its 64 pixels, is darkened as the gap to its
        // neighbour.
        const float gap = fu < 0.04f ? 0.55f : 1.0f;
        const float tone = 0.85f + 0.2f * hash(static_cast<int>(plank), 0, 4);
        return Vec3(0.78f, 0.52f, 0.28f) * (tone * gap * (0.85f + 0.15f * grain)) + Vec3(hash(x, y, 1) * 0.03f);
    });
}

TextureImage grass() {
    return paint(256, 256, [](float u, float v, int x, int y) {
        const float n = valueNoise(u * 8, v * 8, 8, 21);
        // Soft patches change the overall brightness, while the fine speckle is added to green
        // alone.
        return Vec3(0.3f, 0.62f, 0.22f) * (0.8f + 0.25f * n) + Vec3(0.0f, hash(x, y, 3) * 0.08f, 0.0f);
    });
}

} // namespace

// This list and the chain in makeNow must name the same textures; nothing checks that they agree.
const std::vector<std::string_view>& proceduralTextureNames() {
    static const std::vector<std::string_view> names{"road", "asphalt", "checker", "stripes", "grid",
                                                     "sand", "bricks",  "wood",    "grass"};
    return names;
}

namespace {

/// Images painted ahead by prepareProceduralTextures, each handed out at most once.
struct Prepared {
    std::mutex mutex;
    std::unordered_map<std::string, TextureImage> images;
};

Prepared& prepared() {
    // Built on first use, which C++ guarantees to happen once even when several threads arrive
    // together.
    static Prepared p;
    return p;
}

bool makeNow(std::string_view name, TextureImage& out);

bool takePrepared(std::string_view name, TextureImage& out) {
    Prepared& p = prepared();
    std::lock_guard<std::mutex> lock(p.mutex);
    auto it = p.images.find(std::string(name));
    if (it == p.images.end()) return false;
    // Moving the image out and erasing the entry frees the store of its memory; a later request
    // for the name paints anew.
    out = std::move(it->second);
    p.images.erase(it);
    return true;
}

} // namespace

void prepareProceduralTextures(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        TextureImage img;
        // Painting happens before the lock is taken, so other threads wait only for the short
        // insertion.
        if (!makeNow(name, img)) continue;
        Prepared& p = prepared();
        std::lock_guard<std::mutex> lock(p.mutex);
        // emplace keeps the image already stored when a name is prepared twice.
        p.images.emplace(name, std::move(img));
    }
}

bool makeProceduralTexture(std::string_view name, TextureImage& out) {
    // A request that comes before the image is stored does not wait for it but paints its own.
    if (takePrepared(name, out)) return true;
    return makeNow(name, out);
}

namespace {

bool makeNow(std::string_view name, TextureImage& out) {
    // Clearing first leaves the width at 0, which is how an unknown name is reported below.
    out = {};
    if (name == "road") out = road();
    else if (name == "asphalt") out = paint(256, 256, [](float, float, int x, int y) { return asphalt(x, y); });
    else if (name == "checker") out = checker();
    else if (name == "stripes") out = stripes();
    else if (name == "grid") out = grid();
    else if (name == "sand") out = sand();
    else if (name == "bricks") out = bricks();
    else if (name == "wood") out = wood();
    else if (name == "grass") out = grass();
    return out.width > 0;
}

} // namespace

} // namespace eng
