// The arena's riders stay apart for players with a colour-vision deficiency: under the
// Machado, Oliveira and Fernandes (2009) simulation at full severity of protanopia,
// deuteranopia and tritanopia, and with normal vision, every pair of the meaningful
// colours (the four rivals, the player, the floor they ride on and a coin's face; the
// pickups among themselves and against the floor) keeps a CIEDE2000 difference of at
// least 12.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/components/Mesh.h"
#include "game/models/Models.h"
#include "game/scenes/arena/ArenaColors.h"

namespace {

using game::scenes::arena::ShownColor;
using Rgb = std::array<double, 3>;
using Matrix = std::array<Rgb, 3>;

double toLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double toShown(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

/// The simulation works on linear RGB; the result is shown (clamped) sRGB again.
Rgb simulate(const Rgb& shown, const Matrix& m) {
    const Rgb lin{toLinear(shown[0]), toLinear(shown[1]), toLinear(shown[2])};
    Rgb out{};
    for (int i = 0; i < 3; ++i) out[i] = toShown(m[i][0] * lin[0] + m[i][1] * lin[1] + m[i][2] * lin[2]);
    return out;
}

struct Lab {
    double L, a, b;
};

Lab toLab(const Rgb& shown) {
    const double r = toLinear(shown[0]), g = toLinear(shown[1]), b = toLinear(shown[2]);
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

double degrees(double r) { return r * 180.0 / M_PI; }
double radians(double d) { return d * M_PI / 180.0; }

/// CIEDE2000 (Sharma, Wu and Dalal's formulation), kL = kC = kH = 1.
double ciede2000(const Lab& p, const Lab& q) {
    const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b), cMean = (c1 + c2) / 2.0;
    const double g = 0.5 * (1.0 - std::sqrt(std::pow(cMean, 7) / (std::pow(cMean, 7) + std::pow(25.0, 7))));
    const double a1 = (1.0 + g) * p.a, a2 = (1.0 + g) * q.a;
    const double c1p = std::hypot(a1, p.b), c2p = std::hypot(a2, q.b);
    const auto hue = [](double b, double a) {
        if (a == 0.0 && b == 0.0) return 0.0;
        const double h = degrees(std::atan2(b, a));
        return h < 0.0 ? h + 360.0 : h;
    };
    const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
    double dh = 0.0;
    if (c1p * c2p != 0.0) {
        dh = h2 - h1;
        if (dh > 180.0) dh -= 360.0;
        else if (dh < -180.0) dh += 360.0;
    }
    const double dL = q.L - p.L, dC = c2p - c1p, dH = 2.0 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2.0));
    const double lMean = (p.L + q.L) / 2.0, cpMean = (c1p + c2p) / 2.0;
    double hMean = h1 + h2;
    if (c1p * c2p != 0.0) {
        if (std::fabs(h1 - h2) <= 180.0) hMean = (h1 + h2) / 2.0;
        else hMean = (h1 + h2 < 360.0) ? (h1 + h2 + 360.0) / 2.0 : (h1 + h2 - 360.0) / 2.0;
    }
    const double t = 1.0 - 0.17 * std::cos(radians(hMean - 30.0)) + 0.24 * std::cos(radians(2.0 * hMean)) +
                     0.32 * std::cos(radians(3.0 * hMean + 6.0)) - 0.20 * std::cos(radians(4.0 * hMean - 63.0));
    const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2));
    const double rc = 2.0 * std::sqrt(std::pow(cpMean, 7) / (std::pow(cpMean, 7) + std::pow(25.0, 7)));
    const double sl = 1.0 + 0.015 * std::pow(lMean - 50.0, 2) / std::sqrt(20.0 + std::pow(lMean - 50.0, 2));
    const double sc = 1.0 + 0.045 * cpMean, sh = 1.0 + 0.015 * cpMean * t;
    const double rt = -std::sin(radians(2.0 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

/// The colour most of a mesh's vertices carry, as shown (glowing values clamp).
Rgb dominantColor(const eng::Mesh& mesh) {
    std::map<std::array<float, 3>, int> counts;
    for (const eng::Vec4& c : mesh.colors) ++counts[{c.r, c.g, c.b}];
    const auto top = std::max_element(counts.begin(), counts.end(),
                                      [](const auto& a, const auto& b) { return a.second < b.second; });
    return {std::min(1.0, double(top->first[0])), std::min(1.0, double(top->first[1])),
            std::min(1.0, double(top->first[2]))};
}

Rgb rgb(ShownColor c) { return {c.r, c.g, c.b}; }

struct Named {
    std::string name;
    Rgb color;
};

/// Every pair of `colors` keeps a CIEDE2000 difference of at least 12 with normal vision and
/// in the simulation of each deficiency.
void expectApart(const std::vector<Named>& colors) {
    const Matrix normal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    // Machado et al. 2009, severity 1.0.
    const Matrix protanopia{
        {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
    const Matrix deuteranopia{
        {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
    const Matrix tritanopia{
        {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
    const std::pair<const char*, Matrix> visions[] = {
        {"normal", normal}, {"protanopia", protanopia}, {"deuteranopia", deuteranopia}, {"tritanopia", tritanopia}};
    for (const auto& [vision, m] : visions)
        for (std::size_t i = 0; i < colors.size(); ++i)
            for (std::size_t j = i + 1; j < colors.size(); ++j) {
                const double d = ciede2000(toLab(simulate(colors[i].color, m)), toLab(simulate(colors[j].color, m)));
                EXPECT_GE(d, 12.0) << vision << ": " << colors[i].name << " and " << colors[j].name;
            }
}

TEST(ArenaPalette, RidersFloorAndCoinsStayApartUnderEachColourVisionDeficiency) {
    using namespace game::scenes::arena;
    std::vector<Named> colors{{"floor", rgb(kFloorShown)}, {"player", rgb(kPlayerShown)}};
    for (std::size_t i = 0; i < kRivalShown.size(); ++i)
        colors.push_back({"rival " + std::to_string(i + 1), rgb(kRivalShown[i])});
    colors.push_back({"coin", dominantColor(*game::models::coin())});
    expectApart(colors);
}

TEST(ArenaPalette, PickupsStayApartFromEachOtherAndTheFloor) {
    // Each pickup is known by its outline too (pickup_silhouettes_test.cpp); its colour
    // still must not melt into another's or into the floor.
    namespace models = game::models;
    expectApart({{"floor", rgb(game::scenes::arena::kFloorShown)},
                 {"coin", dominantColor(*models::coin())},
                 {"disc", dominantColor(*models::disc())},
                 {"lightning", dominantColor(*models::speedPickup())},
                 {"magnet", dominantColor(*models::magnetPickup())},
                 {"portal", dominantColor(*models::telePickup())}});
}

TEST(ArenaPalette, EveryRiderGlowsInTheColourItIsShownIn) {
    using namespace game::scenes::arena;
    std::vector<ShownColor> riders(kRivalShown.begin(), kRivalShown.end());
    riders.push_back(kPlayerShown);
    for (const ShownColor c : riders) {
        const eng::Vec4 g = glowing(c);
        EXPECT_GE(std::max({g.r, g.g, g.b}), 2.0f) << "unlit, as a glowing part is";
        EXPECT_EQ(std::min(g.r, 1.0f), c.r);
        EXPECT_EQ(std::min(g.g, 1.0f), c.g);
        EXPECT_EQ(std::min(g.b, 1.0f), c.b);
    }
}

TEST(ArenaPalette, TheDifferenceMeasuresAsPublished) {
    // Sharma, Wu and Dalal's test pairs 1 and 17 (CIELAB in, CIEDE2000 out).
    EXPECT_NEAR(ciede2000({50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}), 2.0425, 1e-4);
    EXPECT_NEAR(ciede2000({50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}), 27.1492, 1e-4);
    // The old arena: under deuteranopia its orange and green rivals ran together.
    const Matrix deuteranopia{
        {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
    EXPECT_LT(
        ciede2000(toLab(simulate({1.0, 0.55, 0.05}, deuteranopia)), toLab(simulate({0.18, 0.95, 0.18}, deuteranopia))),
        12.0);
}

} // namespace
