// Every kind of pickup is told apart by its outline alone, as a player with no colour
// vision meets it riding up to it: looked at along the road (the standing ones face it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/models/Models.h"
#include "tests/support/Silhouette.h"

namespace {

using testing_support::Look;
using testing_support::overlap;
using testing_support::silhouette;

TEST(PickupSilhouettes, EveryKindHasAnOutlineOfItsOwn) {
    struct Kind {
        std::string name;
        eng::MeshPtr mesh;
    };
    const std::vector<Kind> kinds{{"coin", game::models::coin()},
                                  {"disc", game::models::disc()},
                                  {"lightning", game::models::speedPickup()},
                                  {"magnet", game::models::magnetPickup()},
                                  {"portal", game::models::telePickup()}};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        for (std::size_t j = i + 1; j < kinds.size(); ++j)
            EXPECT_LT(overlap(silhouette(*kinds[i].mesh, Look::AlongZ), silhouette(*kinds[j].mesh, Look::AlongZ)),
                      testing_support::kTellApart)
                << kinds[i].name << " and " << kinds[j].name;
}

TEST(PickupSilhouettes, OutlinesOfOneShapeOverlapAndOfTwoDoNot) {
    // The measure itself: a shape against itself at another size, and a ring against a disc.
    const eng::Mesh disc = eng::shapes::cylinder(1.0f, 0.1f, 24);
    eng::Mesh bigger;
    bigger.append(disc, glm::scale(eng::Mat4(1.0f), eng::Vec3(3.0f)));
    EXPECT_GT(overlap(silhouette(disc, Look::FromAbove), silhouette(bigger, Look::FromAbove)), 0.95f);
    const eng::Mesh ring = eng::shapes::ring(0.7f, 1.0f, 24); // upright
    EXPECT_LT(overlap(silhouette(disc, Look::FromAbove), silhouette(ring, Look::AlongZ)), 0.6f);
}

} // namespace
