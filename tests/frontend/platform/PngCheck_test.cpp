// Checks a screenshot the game wrote (the render smoke test points NITRO_CHECK_PNG at it):
// a real picture, not a blank or flat one, with text-like contrast in the HUD corner
// (top left: distance and score). Skipped when no picture is named.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>

namespace {

struct Picture {
    int w = 0, h = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> px{nullptr, stbi_image_free};
    [[nodiscard]] float luma(int x, int y) const {
        const unsigned char* p = px.get() + (static_cast<std::size_t>(y) * w + x) * 3;
        return 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
    }
};

struct Contrast {
    double edgeShare = 0; // share of neighbour pairs differing by more than 30 levels
    float low = 255, high = 0;
};

Contrast contrastIn(const Picture& p, int x0, int y0, int x1, int y1) {
    long long pairs = 0, edges = 0;
    Contrast c;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float l = p.luma(x, y);
            c.low = std::min(c.low, l);
            c.high = std::max(c.high, l);
            if (x + 1 < x1) {
                ++pairs;
                edges += std::fabs(l - p.luma(x + 1, y)) > 30;
            }
        }
    c.edgeShare = pairs ? double(edges) / double(pairs) : 0;
    return c;
}

TEST(PngCheck, ScreenshotShowsAPictureWithAHud) {
    const char* path = std::getenv("NITRO_CHECK_PNG");
    if (!path || !*path) GTEST_SKIP() << "set NITRO_CHECK_PNG to a screenshot to check";
    Picture p;
    int channels = 0;
    p.px.reset(stbi_load(path, &p.w, &p.h, &channels, 3));
    ASSERT_TRUE(p.px) << "cannot read " << path;
    ASSERT_GE(p.w, 320);
    ASSERT_GE(p.h, 180);

    // Not blank: the picture varies and has many colours.
    double sum = 0, sq = 0;
    std::set<int> colours;
    for (int y = 0; y < p.h; y += 2)
        for (int x = 0; x < p.w; x += 2) {
            const float l = p.luma(x, y);
            sum += l;
            sq += double(l) * l;
            const unsigned char* c = p.px.get() + (static_cast<std::size_t>(y) * p.w + x) * 3;
            colours.insert((c[0] >> 3) << 10 | (c[1] >> 3) << 5 | (c[2] >> 3));
        }
    const double n = double((p.w + 1) / 2) * ((p.h + 1) / 2);
    const double sd = std::sqrt(std::max(0.0, sq / n - (sum / n) * (sum / n)));
    EXPECT_GT(sd, 12.0) << "the picture is nearly flat";
    EXPECT_GT(colours.size(), 200u) << "too few colours for a rendered scene";

    // The HUD corner: outlined text gives many sharp steps between light and dark (the 3D
    // view alone, smooth flat-shaded faces, gives next to none).
    const Contrast hud = contrastIn(p, 0, 0, p.w * 3 / 10, p.h * 2 / 10);
    EXPECT_GT(hud.edgeShare, 0.015) << "no text-like edges in the top-left corner";
    EXPECT_GT(hud.high - hud.low, 80.0f) << "no light-on-dark contrast in the top-left corner";
    std::printf("png_check width=%d height=%d luma_sd=%.1f colours=%zu hud_edges=%.4f hud_range=%.0f\n", p.w, p.h, sd,
                colours.size(), hud.edgeShare, hud.high - hud.low);
}

} // namespace
