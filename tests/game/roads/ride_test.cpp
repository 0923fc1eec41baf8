// Riding the laid roads: the route goes from the network's first node along the roads in
// the order laid; the level rider rides it to the end of the road, or off the asphalt when
// it does not steer into the bends; either way the workshop opens again; a network with no
// road says so.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/components/Button.h"
#include "engine/components/Camera.h"
#include "engine/components/Label.h"
#include "engine/core/Time.h"
#include "game/levels/MoveMent.h"
#include "game/roads/RoadKeeper.h"
#include "game/roads/RoadRide.h"
#include "game/roads/RoadRoute.h"
#include "game/scenes/SceneTable.h"
#include "game/scenes/levels/LevelRacers.h"
#include "tests/support/Headless.h"

namespace {

using eng::Vec3;
using game::roads::RoadRide;
using Rows = std::vector<std::string>;

struct Ride {
    testing_support::Headless h;
    explicit Ride(const Rows& network) {
        EXPECT_TRUE(h.store.setRows(game::roads::kRoadNetworkTable, network));
        game::registerGameScenes(h.engine);
        h.engine.loadSceneNow(game::kRoadRideScene);
        h.run(1);
    }
    RoadRide& ride() { return *h.scene().find("RoadRide")->get<RoadRide>(); }
    /// Runs until the ride is over (at most a minute); the frames it took.
    int rideOut() {
        int frames = 0;
        while (!ride().over() && frames < 3600) {
            h.run(1);
            ++frames;
        }
        return frames;
    }
};

/// A straight road east, a curve bending north, a straight road on north; then a branch
/// laid last from the first road's end.
const Rows kThreeRoadsAndABranch{"node 0 0 0",    "node 20 0 0", "node 30 0 8",  "node 30 0 20", "node 30 0 40",
                                 "node 20 0 -15", "road 0 0 1",  "road 1 1 2 3", "road 0 3 4",   "road 0 1 5"};

TEST(RoadRoute, FollowsTheRoadsInTheOrderLaidFromTheFirstNode) {
    Ride r(kThreeRoadsAndABranch);
    const game::roads::RoadRoute& route = r.ride().route();
    ASSERT_EQ(route.roadCount(), 3); // the branch is left: the way goes on north
    const auto& roads = r.ride().paver->roads();
    EXPECT_NEAR(route.length(), roads[0].length + roads[1].length + roads[2].length, 0.05f);
    EXPECT_LT(glm::length(route.pointAt(0.0f) - roads[0].centre.front()), 1e-4f);
    EXPECT_NEAR(route.pointAt(route.length()).z, 40.0f, 1e-3f);
    // Along the first road the way ahead is east and right of it is south.
    EXPECT_NEAR(route.forwardAt(10.0f).x, 1.0f, 1e-4f);
    const Vec3 offRight = route.place(10.0f, 1.0f, 0.0f) - route.pointAt(10.0f);
    EXPECT_NEAR(offRight.z, -1.0f, 1e-4f);
    float turned = 0.0f; // the curve turns a quarter left, from east to north
    for (float at = 15.0f; at < 50.0f; at += 0.1f) turned += 0.1f * route.turnAt(at);
    EXPECT_NEAR(turned, -1.5708f, 0.1f);
    EXPECT_NEAR(route.turnAt(5.0f), 0.0f, 1e-4f);
}

TEST(RoadRide, AStraightRoadIsRiddenToItsEndAndTheWorkshopOpensAgain) {
    Ride r({"node 0 0 0", "node 0 0 150", "road 0 0 1"});
    RoadRide& ride = r.ride();
    ASSERT_FALSE(ride.nothingToRide());
    // The races' chase camera rides on the visible bike.
    const eng::GameObject* camera = r.h.scene().find("RiderCamera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->transform().parent(), &ride.body->transform());
    EXPECT_EQ(camera->transform().localPosition(), game::scenes::levels::kChaseCamOffset);
    // A countdown on the first node first, as before a race.
    EXPECT_TRUE(ride.waiting());
    EXPECT_EQ(ride.status->text, "GET READY");
    r.h.run(60);
    EXPECT_LT(ride.rider->object().transform().position().z, 0.1f);
    const int frames = r.rideOut();
    EXPECT_EQ(ride.end(), "end");
    EXPECT_NEAR(ride.riddenMetres(), 150.0f, 3.0f);
    // The rest of the countdown, then at the level rider's speed.
    EXPECT_NEAR(frames / 60.0f, ride.CountdownSeconds - 1.0f + 150.0f / game::levels::kCruiseSpeed, 0.3f);
    EXPECT_EQ(ride.framesOffPavement(), 0);
    EXPECT_NE(ride.status->text.find("END OF THE ROAD"), std::string::npos);
    r.h.run(static_cast<int>(ride.SecondsBeforeWorkshop * 60.0f) + 2);
    EXPECT_EQ(r.h.scene().buildIndex(), game::kRoadWorkshopScene);
}

TEST(RoadRide, ABendNotSteeredIntoThrowsTheRiderOffTheRoad) {
    // A tight curve: riding straight on, the bend pushes the rider off its outside.
    Ride r({"node 0 0 0", "node 0 0 30", "node 12 0 40", "node 24 0 30", "road 0 0 1", "road 1 1 2 3"});
    RoadRide& ride = r.ride();
    r.rideOut();
    EXPECT_EQ(ride.end(), "fall");
    EXPECT_GT(ride.riddenMetres(), 30.0f);
    EXPECT_LT(ride.riddenMetres(), ride.route().length() - 5.0f);
    EXPECT_NE(ride.status->text.find("OFF THE ROAD"), std::string::npos);
    // Whether or not its fall has slowed the world down by then, the workshop opens at
    // full speed.
    r.h.engine.time().timeScale = 0.4f;
    r.h.run(static_cast<int>(ride.SecondsBeforeWorkshop * 60.0f) + 2);
    EXPECT_EQ(r.h.scene().buildIndex(), game::kRoadWorkshopScene);
    EXPECT_EQ(r.h.engine.time().timeScale, 1.0f);
}

TEST(RoadRide, SteeringIntoTheBendsKeepsTheRiderOnTheRoad) {
    Ride r({"node 0 0 0", "node 0 0 30", "node 12 0 40", "node 24 0 30", "road 0 0 1", "road 1 1 2 3"});
    RoadRide& ride = r.ride();
    game::levels::MoveMent& rider = *ride.rider;
    for (int i = 0; i < 3600 && !ride.over(); ++i) { // a hand on the buttons, as the pilot's
        const float ahead = ride.offset() + 0.2f * ride.driftAhead(8.0f);
        rider.leftpressed = ahead > 0.25f;
        rider.rightpressed = ahead < -0.25f;
        r.h.run(1);
    }
    EXPECT_EQ(ride.end(), "end");
    EXPECT_EQ(ride.framesOffPavement(), 0);
}

TEST(RoadRide, NoRoadToRideSaysSo) {
    Ride r({});
    EXPECT_TRUE(r.ride().nothingToRide());
    EXPECT_EQ(r.ride().end(), "none");
    EXPECT_NE(r.ride().status->text.find("NO ROAD TO RIDE"), std::string::npos);
    // RIDE in a workshop with no road stays there and says so.
    r.h.engine.loadSceneNow(game::kRoadWorkshopScene);
    r.h.run(2);
    r.h.scene().find("RideButton")->get<eng::Button>()->click();
    r.h.run(2);
    EXPECT_EQ(r.h.scene().buildIndex(), game::kRoadWorkshopScene);
    const eng::GameObject* notice = r.h.scene().find("Notice");
    ASSERT_NE(notice, nullptr);
}

} // namespace
