#include "packaging/icon/IconPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace packaging {

namespace {

struct Vec2 {
    float x, y;
};

struct Rgba {
    float r, g, b, a;
};

Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float length(Vec2 a) { return std::sqrt(dot(a, a)); }

Rgba mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

constexpr Rgba kSkyTop{0.17f, 0.06f, 0.33f, 1.0f};
constexpr Rgba kSkyLow{1.00f, 0.42f, 0.05f, 1.0f};
constexpr Rgba kSunTop{1.00f, 0.93f, 0.35f, 1.0f};
constexpr Rgba kSunLow{1.00f, 0.55f, 0.10f, 1.0f};
constexpr Rgba kFloor{0.04f, 0.10f, 0.23f, 1.0f};
constexpr Rgba kGrid{0.20f, 0.85f, 1.00f, 1.0f};
constexpr Rgba kBike{0.97f, 0.97f, 0.97f, 1.0f};
constexpr Rgba kOutline{0.05f, 0.04f, 0.08f, 1.0f};

constexpr float kHorizon = 0.60f;
constexpr float kMargin = 0.03f;  // transparent border around the square
constexpr float kCorner = 0.19f;  // corner radius of the square
constexpr float kStroke = 0.034f; // half width of the bike's lines
constexpr float kOutlineWidth = 0.028f;

/// Signed distance to the rounded square that holds the picture.
float roundedSquare(Vec2 p) {
    const float half = 0.5f - kMargin - kCorner;
    const Vec2 q{std::abs(p.x - 0.5f) - half, std::abs(p.y - 0.5f) - half};
    const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - kCorner;
}

float segment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float t = std::clamp(dot(p - a, ab) / dot(ab, ab), 0.0f, 1.0f);
    return length(p - Vec2{a.x + ab.x * t, a.y + ab.y * t});
}

/// Distance to the bike's centre lines: two wheels, the frame, fork, bars and seat.
float bike(Vec2 p) {
    constexpr Vec2 rear{0.29f, 0.73f}, front{0.73f, 0.73f};
    constexpr float wheel = 0.125f;
    constexpr std::array<std::array<Vec2, 2>, 7> lines{{
        {{rear, {0.47f, 0.70f}}},           // chain stay to the crank
        {{{0.47f, 0.70f}, {0.64f, 0.52f}}}, // down tube
        {{rear, {0.42f, 0.55f}}},           // seat stay
        {{{0.42f, 0.55f}, {0.64f, 0.52f}}}, // tank
        {{{0.64f, 0.52f}, front}},          // fork
        {{{0.64f, 0.52f}, {0.60f, 0.43f}}}, // bars
        {{{0.34f, 0.53f}, {0.47f, 0.55f}}}, // seat
    }};
    float d = std::min(std::abs(length(p - rear) - wheel), std::abs(length(p - front) - wheel));
    for (const auto& l : lines) d = std::min(d, segment(p, l[0], l[1]));
    return d;
}

/// The backdrop at a point inside the square: sky and sun above the horizon, the grid below.
Rgba backdrop(Vec2 p, float pixel) {
    if (p.y < kHorizon) {
        const float t = std::clamp((p.y - kMargin) / (kHorizon - kMargin), 0.0f, 1.0f);
        Rgba c = mix(kSkyTop, kSkyLow, t);
        if (length(p - Vec2{0.5f, kHorizon - 0.02f}) < 0.25f) c = mix(kSunTop, kSunLow, t);
        return c;
    }
    // Lines running to a vanishing point on the horizon, and rows closing up towards it.
    const float depth = (p.y - kHorizon) / (1.0f - kHorizon);
    const float across = (p.x - 0.5f) / std::max(depth, 0.05f) * 4.0f;
    const float row = std::sqrt(depth) * 5.0f;
    const float lineWidth = std::max(0.06f, pixel * 2.0f / std::max(depth, 0.05f));
    const bool onLine = std::abs(across - std::round(across)) < lineWidth * 1.5f ||
                        std::abs(row - std::round(row)) < std::max(0.05f, pixel * 6.0f);
    return onLine ? mix(kFloor, kGrid, 0.75f) : kFloor;
}

Rgba sample(Vec2 p, float pixel) {
    if (roundedSquare(p) > 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f};
    // Small icons get thicker lines, so the bike still reads at 16 pixels.
    const float stroke = std::max(kStroke, pixel * 1.0f);
    const float d = bike(p);
    if (d < stroke) return kBike;
    if (d < stroke + std::max(kOutlineWidth, pixel * 0.8f)) return kOutline;
    return backdrop(p, pixel);
}

} // namespace

IconPixels paintIcon(int size) {
    constexpr int kSamples = 4;
    IconPixels icon;
    icon.size = size;
    icon.rgba.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    const float pixel = 1.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Rgba sum{0, 0, 0, 0}; // premultiplied
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Vec2 p{(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) * pixel,
                                 (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) * pixel};
                    const Rgba c = sample(p, pixel);
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            const float a = sum.a / (kSamples * kSamples);
            const auto byte = [](float v) {
                return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
            };
            std::uint8_t* out = &icon.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + x) * 4];
            out[0] = byte(sum.a > 0 ? sum.r / sum.a : 0);
            out[1] = byte(sum.a > 0 ? sum.g / sum.a : 0);
            out[2] = byte(sum.a > 0 ? sum.b / sum.a : 0);
            out[3] = byte(a);
        }
    return icon;
}

} // namespace packaging
