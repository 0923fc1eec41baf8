// The arena's riders are told apart by shape too: each rider's mark (the solid over a rival,
// the plate under every bike, the player's included) has an outline of its own, and each
// light trail a stripe pattern of its own, read from the post meshes the trails are laid with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/models/Models.h"
#include "game/scenes/arena/ArenaColors.h"
#include "game/scenes/arena/ArenaPieces.h"
#include "game/scenes/arena/ArenaMarks.h"
#include "tests/support/Silhouette.h"

namespace {

using game::models::RiderMark;
using testing_support::Look;
using testing_support::overlap;
using testing_support::silhouette;

struct Rider {
    std::string name;
    RiderMark mark;
    eng::Vec4 color;
};

std::vector<Rider> riders() {
    using namespace game::scenes::arena;
    std::vector<Rider> out{{"player", kPlayerMark, glowing(kPlayerShown)}};
    for (std::size_t i = 0; i < kRivalMarks.size(); ++i)
        out.push_back({"rival " + std::to_string(i + 1), kRivalMarks[i], glowing(kRivalShown[i])});
    return out;
}

float brightness(eng::Vec4 c) { return std::max({c.r, c.g, c.b}); }

/// Which of a post's rows glow, from its upright faces (a face's vertices share its
/// colour): a row is lit when the brightest face over it is near the post's brightest.
std::vector<bool> litRows(const eng::Mesh& post, int rows) {
    eng::Vec3 lo, hi;
    post.bounds(lo, hi);
    float brightestOfAll = 0.0f;
    for (const eng::Vec4& c : post.colors) brightestOfAll = std::max(brightestOfAll, brightness(c));
    std::vector<float> brightest(rows, 0.0f);
    const auto rowAt = [&](float y) { return (y - lo.y) / (hi.y - lo.y) * static_cast<float>(rows); };
    for (std::size_t t = 0; t + 2 < post.indices.size(); t += 3) {
        const std::uint32_t v[3] = {post.indices[t], post.indices[t + 1], post.indices[t + 2]};
        const float y0 = post.positions[v[0]].y, y1 = post.positions[v[1]].y, y2 = post.positions[v[2]].y;
        const float bottom = std::min({y0, y1, y2}), top = std::max({y0, y1, y2});
        if (top - bottom < 1e-4f) continue; // a cap
        float face = 0.0f;
        for (std::uint32_t i : v) face = std::max(face, brightness(post.colors[i]));
        const int first = std::clamp(static_cast<int>(std::floor(rowAt(bottom) + 1e-3f)), 0, rows - 1);
        const int last = std::clamp(static_cast<int>(std::ceil(rowAt(top) - 1e-3f)) - 1, 0, rows - 1);
        for (int r = first; r <= last; ++r) brightest[r] = std::max(brightest[r], face);
    }
    std::vector<bool> lit;
    for (float b : brightest) lit.push_back(b > brightestOfAll * 0.6f);
    return lit;
}

TEST(ArenaMarks, EveryRiderHasAShapeOfItsOwn) {
    const std::vector<Rider> all = riders();
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const eng::Mesh a = game::models::markPlate(all[i].mark, all[i].color);
            const eng::Mesh b = game::models::markPlate(all[j].mark, all[j].color);
            EXPECT_LT(overlap(silhouette(a, Look::FromAbove), silhouette(b, Look::FromAbove)),
                      testing_support::kTellApart)
                << "the plates under " << all[i].name << " and " << all[j].name;
            if (i == 0) continue; // the player has no beacon over its head
            const eng::MeshPtr ba = game::models::markBeacon(all[i].mark, all[i].color);
            const eng::MeshPtr bb = game::models::markBeacon(all[j].mark, all[j].color);
            for (Look look : {Look::AlongZ, Look::AlongX})
                EXPECT_LT(overlap(silhouette(*ba, look), silhouette(*bb, look)), testing_support::kTellApart)
                    << "the beacons over " << all[i].name << " and " << all[j].name;
        }
}

TEST(ArenaMarks, EveryTrailHasAStripePatternOfItsOwn) {
    const std::vector<Rider> all = riders();
    const int rows = static_cast<int>(game::models::trailStripes(RiderMark::Arrow).size());
    std::vector<std::vector<bool>> patterns;
    for (const Rider& r : all) {
        const std::vector<bool> lit = litRows(*game::scenes::arena::trailPost(r.color, r.mark), rows);
        EXPECT_TRUE(std::find(lit.begin(), lit.end(), true) != lit.end()) << r.name << "'s trail glows somewhere";
        patterns.push_back(lit);
    }
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            EXPECT_NE(patterns[i], patterns[j]) << "the trails of " << all[i].name << " and " << all[j].name;
}

} // namespace
