// Hazards and world pickups: trains and their spawner by distance band, boxes that let the
// rider through during a speed boost, the fire, magnet-drawn coins, the spinning disc, the
// box spawner and the chaser.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/SphereVolume.h"
#include "game/endless/BoxSpawner.h"
#include "game/endless/BoxesScript.h"
#include "game/endless/CoinScript.h"
#include "game/endless/EnemyMove.h"
#include "game/endless/LightDisc.h"
#include "game/endless/MoveMentEndless.h"
#include "game/endless/MovingBox.h"
#include "game/endless/Spawner.h"
#include "game/endless/SpeedBurstController.h"
#include "game/endless/train.h"
#include "game/state/StoredKeys.h"
#include "tests/support/Headless.h"

namespace {

using testing_support::Headless;
namespace keys = game::keys;
constexpr float kDt = 1.0f / 60.0f;

/// A world with a bare rider object tagged "Player" (optionally with the endless rider's
/// behaviour, which the train spawner reads) at `riderZ`.
struct HazardWorld {
    // Declared before the rider pointer and passed to every builder, the harness owns the store,
    // engine and scene that the tests reach through this struct.
    Headless h;
    eng::GameObject* rider = nullptr;

    // The load builder captures this constructor's parameters by reference, so it has to finish
    // before the constructor returns. Later code relies on `rider` being set by then. The stored
    // flag goes in first, so the rider's behaviour can find it when it starts.
    explicit HazardWorld(float riderZ, bool withRiderBehaviour = false) {
        h.store.setInt(keys::kBegin1, 1); // not the first run: no tutorial slowing time
        h.load([&](eng::Scene& s) {
            rider = &s.create("rider");
            rider->setTag("Player");
            rider->transform().setPosition({0, 0, riderZ});
            if (withRiderBehaviour) rider->add<game::MoveMentEndless>();
        });
    }
    eng::Scene& scene() { return h.scene(); }
    // Objects made here join a scene that is already loaded. Their behaviours get their first
    // frame from the next `run`, which leaves a test time to set fields after `add`.
    eng::GameObject& make(const std::string& name, eng::Vec3 at) {
        eng::GameObject& o = scene().create(name);
        o.transform().setPosition(at);
        return o;
    }
};

TEST(Hazards, TrainSpeedIsFixedAtStartFromTheRidersBand) {
    struct Case {
        float riderZ;
        float speed;
    };
    // The values sit on both sides of the band edges, and each lower edge belongs to the faster
    // band: 1999.5 still gives 30, while 2000 gives 40.
    for (const Case c : {Case{0, 20}, Case{999, 20}, Case{1000, 30}, Case{1999.5f, 30}, Case{2000, 40}, Case{3999, 40},
                         Case{4000, 60}, Case{12000, 60}}) {
        HazardWorld w(c.riderZ);
        // Starting 100 ahead keeps the train clear of the removal check behind the rider, also
        // after the rider is put back to z = 0 below.
        eng::GameObject& t = w.make("train", {0, 0, c.riderZ + 100.0f});
        auto& tr = t.add<game::train>();
        w.h.run(1);
        EXPECT_FLOAT_EQ(tr.speed, c.speed) << c.riderZ;
        // A train that read the band again would drop to 20 here. The cases from 1000 upward would
        // catch that, because their start speed is higher.
        w.rider->transform().setPosition({0, 0, 0}); // the speed stays what it was at start
        const float z0 = t.transform().position().z;
        w.h.run(6);
        // Six frames are a tenth of a second, so a train at speed 60 must cover 6 units and one at
        // speed 20 must cover 2.
        EXPECT_NEAR(z0 - t.transform().position().z, c.speed * 6 * kDt, 1e-3f) << c.riderZ;
    }
}

TEST(Hazards, TrainRunsAlongItsOwnHeadingAndGoesThirtyBehindTheRider) {
    HazardWorld w(0.0f);
    eng::GameObject& t = w.make("train", {0, 0, 10.0f});
    t.transform().setEulerAngles({0, 90, 0}); // its own -z is world -x
    t.add<game::train>();
    w.h.run(2);
    EXPECT_LT(t.transform().position().x, 0.0f);
    EXPECT_NEAR(t.transform().position().z, 10.0f, 1e-3f);
    // The reference turns false once the object is destroyed. The plain reference `t` can't be
    // used to ask that, as it would dangle after the removal.
    eng::ObjectRef ref(&t);
    // The train moves along x, so its z is still 10 and the gap is 39.9 - 10 = 29.9. Removal goes
    // by distance along world z, whatever the train's heading.
    w.rider->transform().setPosition({0, 0, 39.9f});
    w.h.run(1);
    EXPECT_TRUE(ref) << "29.9 behind stays";
    w.rider->transform().setPosition({0, 0, 40.0f});
    w.h.run(1);
    EXPECT_FALSE(ref) << "30 behind is removed";
}

TEST(Hazards, TrainSpawnerRidesAheadAndReleasesByDistanceBand) {
    struct Case {
        float riderZ;
        float lo, hi;
    };
    for (const Case c : {Case{500, 2, 4}, Case{1500, 2, 3}, Case{2500, 2, 2.1f}, Case{5000, 1, 2}}) {
        HazardWorld w(c.riderZ, true);
        // The template carries the tag but no train behaviour, so released objects stay where they
        // appear. That lets the end of the test count them and check their heading.
        auto trainTemplate = eng::makePrefab("train", [](eng::Scene& s) -> eng::GameObject& {
            eng::GameObject& o = s.create("train");
            o.setTag("obstacle");
            return o;
        });
        eng::GameObject& o = w.make("spawner", {-9, 0.5f, 10});
        o.transform().setEulerAngles({0, 180, 0});
        auto& sp = o.add<game::Spawner>();
        sp.TheTrain = trainTemplate;
        w.h.run(1);
        const float first = sp.Timestamp;
        EXPECT_EQ(first, static_cast<float>(static_cast<int>(first))) << "whole seconds";
        EXPECT_GE(first, 1.0f);
        EXPECT_LE(first, 8.0f);
        // The spawner keeps its x and y and rides 200 plus its own starting z ahead of the rider:
        // 500 + 200 + 10 = 710 in the first case. The next test starts it at z = 0 and expects 300
        // for a rider at 100.
        EXPECT_EQ(o.transform().position(), eng::Vec3(-9, 0.5f, c.riderZ + 210.0f));
        float seenLo = 1e9f, seenHi = -1e9f;
        // Ten seconds of frames sample the release gap. With gaps of 2 to 4 s there is room for
        // about five releases, too few to come near both ends, so the checks below count on the
        // gap being redrawn much more often than that.
        for (int i = 0; i < 600; ++i) {
            w.h.run(1);
            EXPECT_GE(sp.releaseRate, c.lo);
            EXPECT_LE(sp.releaseRate, c.hi);
            seenLo = std::min(seenLo, sp.releaseRate);
            seenHi = std::max(seenHi, sp.releaseRate);
        }
        // Readings must come within a tenth of the range from each end: below 2.2 and above 3.8
        // for the 2 to 4 band.
        EXPECT_LT(seenLo, c.lo + 0.1f * (c.hi - c.lo)) << c.riderZ;
        EXPECT_GT(seenHi, c.hi - 0.1f * (c.hi - c.lo)) << c.riderZ;
        // Trains come out at the spawner's place and heading, one per release.
        const auto trains = w.scene().findAllWithTag("obstacle");
        // An assertion that ends the test is needed here, because `front()` on an empty list is
        // undefined. The first release is due by second 8, so a train must exist after ten.
        ASSERT_FALSE(trains.empty());
        EXPECT_NEAR(trains.front()->transform().eulerAngles().y, 180.0f, 1e-3f);
        // The shortest gap gives the upper bound. With a first release at 2 s and a gap of 2 s,
        // that is 1 + 8 / 2 = 5 trains.
        EXPECT_LE(trains.size(), static_cast<std::size_t>(1 + (10.0f - first) / c.lo));
    }
}

TEST(Hazards, TrainSpawnerStaysBehindAfterTheCrash) {
    HazardWorld w(100.0f, true);
    eng::GameObject& holder = w.make("holder", {0, 0, 0});
    // Parented on purpose: the test checks that the crash detaches the spawner from its holder.
    eng::GameObject& o = w.scene().create("spawner", &holder);
    o.transform().setPosition({3, 0, 0});
    auto& sp = o.add<game::Spawner>();
    w.h.run(2);
    EXPECT_FLOAT_EQ(o.transform().position().z, 300.0f);
    w.rider->get<game::MoveMentEndless>()->isdead = true;
    // Moving the rider on by 50 would carry a following spawner to 350. Staying at 300 with no
    // parent shows that it has stopped following and kept its world position through the detach.
    w.rider->transform().setPosition({0, 0, 150.0f});
    w.h.run(2);
    EXPECT_EQ(o.transform().parent(), nullptr);
    EXPECT_EQ(o.transform().position(), eng::Vec3(3, 0, 300.0f));
    (void)sp;
}

/// Drives a character mover straight along +z and remembers what it hit.
struct Driver : eng::Behaviour {
    float speed = 10.0f;
    std::set<std::string> hits;
    // The mover is fetched and dereferenced without a check, so the object needs a
    // `CharacterMover` before its first update. Scaling by the frame time gives 10 units per
    // second.
    void update() override { object().get<eng::CharacterMover>()->move({0, 0, speed * time().deltaTime}); }
    void onCollisionEnter(eng::GameObject& other) override { hits.insert(other.name()); }
};

TEST(Hazards, BoxesAndMovingBoxesLetTheRiderThroughDuringABoostTrainsDoNot) {
    enum class Kind { Boxes, Moving, Train };
    struct Case {
        Kind kind;
        int boost;
        bool passes;
    };
    for (const Case c : {Case{Kind::Boxes, 0, false}, Case{Kind::Boxes, 1, true}, Case{Kind::Moving, 0, false},
                         Case{Kind::Moving, 1, true}, Case{Kind::Train, 1, false}}) {
        // The tagged rider is parked at -100, out of the way. The hazard is ahead of it, so a
        // train isn't removed for being behind, and the separate bike does the driving.
        HazardWorld w(-100.0f);
        w.h.store.setInt(keys::kBoost, c.boost);
        eng::GameObject& box = w.make("hazard", {0, 0, 6});
        box.setTag("obstacle");
        // The box is one unit thick and centred on z = 6, so it fills 5.5 to 6.5.
        box.add<eng::BoxVolume>(eng::Vec3(4, 2, 1), eng::Vec3(0, 1, 0));
        if (c.kind == Kind::Boxes) box.add<game::BoxesScript>();
        if (c.kind == Kind::Moving) box.add<game::MovingBox>(); // speed 0: it stays put
        game::train* stopped = c.kind == Kind::Train ? &box.add<game::train>() : nullptr;
        eng::GameObject& bike = w.make("bike", {0, 0.1f, 0});
        bike.add<eng::CharacterMover>().center = {0, 1, 0};
        auto& drive = bike.add<Driver>();
        w.h.run(1);
        // The train picks its speed from the rider's band when it starts, so a zero written before
        // the first frame would be overwritten.
        if (stopped) stopped->speed = 0.0f; // a train standing in the way
        w.h.run(90);
        // At 10 units per second, 91 frames carry a free bike to about z = 15, while a blocked one
        // stops short of 5.5. The limit of 8 separates the two clearly.
        const bool through = bike.transform().position().z > 8.0f;
        EXPECT_EQ(through, c.passes) << static_cast<int>(c.kind) << " boost " << c.boost;
        EXPECT_EQ(drive.hits.count("hazard") == 0, c.passes);
    }
}

TEST(Hazards, FireGoesOutDuringABoostAndItsSphereStaysAnEnabledTrigger) {
    HazardWorld w(0.0f);
    eng::GameObject& pit = w.make("fire", {0, 0, 50});
    eng::GameObject& flames = w.scene().create("flames", &pit);
    auto& sphere = flames.add<eng::SphereVolume>(2.0f);
    // Switched off beforehand so that the checks below prove the behaviour itself turns the sphere
    // on and makes it a trigger.
    sphere.setEnabled(false);
    auto& fire = pit.add<game::SpeedBurstController>();
    fire.TheFire = &flames;
    w.h.run(2);
    EXPECT_EQ(fire.thesphere.get(), &sphere) << "found on a child";
    EXPECT_TRUE(flames.activeSelf());
    EXPECT_TRUE(sphere.isTrigger());
    EXPECT_TRUE(sphere.enabled());
    w.h.store.setInt(keys::kBoost, 1);
    w.h.run(1);
    // The behaviour sits on the pit and hides its child, so it keeps running and can show the
    // flames again when the boost ends.
    EXPECT_FALSE(flames.activeSelf());
    w.h.store.setInt(keys::kBoost, 0);
    w.h.run(1);
    EXPECT_TRUE(flames.activeSelf());
}

TEST(Hazards, MagnetCoinFliesWhileTheMagnetIsOnAndStopsWhereItIsWhenItEnds) {
    HazardWorld w(0.0f);
    eng::GameObject& coin = w.make("coin", {0, 0, 100});
    coin.add<game::CoinScript>().MoveSpeed = 12.0f;
    w.h.run(30);
    EXPECT_FLOAT_EQ(coin.transform().position().z, 100.0f) << "no magnet, no flight";
    w.h.store.setInt(keys::kMagnet, 1);
    w.h.run(30);
    // Half a second at speed 12 is 6 units, so the coin goes from 100 to 94.
    EXPECT_NEAR(coin.transform().position().z, 100.0f - 12.0f * 30 * kDt, 1e-3f);
    const float stopped = coin.transform().position().z;
    w.h.store.setInt(keys::kMagnet, 0);
    w.h.run(30);
    EXPECT_FLOAT_EQ(coin.transform().position().z, stopped);
    w.h.store.setInt(keys::kMagnet, 1);
    // The magnet is on again here, so the dead flag alone must hold the coin still. It has to be
    // cleared before the last step, or the coin wouldn't fly.
    w.h.store.setInt(keys::kDead, 1);
    w.h.run(30);
    EXPECT_FLOAT_EQ(coin.transform().position().z, stopped) << "the run is over";
    w.h.store.setInt(keys::kDead, 0);
    // One frame at this speed would be about 1667 units for a gap of 94, so the step must be cut
    // off at the rider instead of overshooting.
    coin.get<game::CoinScript>()->MoveSpeed = 1.0e5f;
    w.h.run(1);
    EXPECT_EQ(coin.transform().position(), w.rider->transform().position()) << "lands exactly on the rider";
}

TEST(Hazards, ChaserDoesNotMoveOnItsFirstFrameThenTakesTheBandSpeed) {
    struct Case {
        float riderZ;
        float speed;
    };
    for (const Case c : {Case{0, 45}, Case{1500, 50}, Case{2500, 55}, Case{4500, 60}}) {
        HazardWorld w(c.riderZ);
        eng::GameObject& drone = w.make("chaser", {0, 0, c.riderZ - 100.0f});
        auto& chase = drone.add<game::EnemyMove>();
        w.h.run(1);
        // The chaser moves before it picks its speed, so the first frame uses 0 and the band speed
        // shows from the second: 50 / 60, about 0.83 units, for a rider at 1500.
        EXPECT_FLOAT_EQ(drone.transform().position().z, c.riderZ - 100.0f) << "movespeed starts at 0";
        EXPECT_FLOAT_EQ(chase.movespeed, c.speed);
        w.h.run(1);
        EXPECT_NEAR(drone.transform().position().z, c.riderZ - 100.0f + c.speed * kDt, 1e-3f);
    }
}

TEST(Hazards, DiscSpinsAndTheBoxSpawnerReleasesOnItsFirstFrame) {
    HazardWorld w(0.0f);
    eng::GameObject& disc = w.make("disc", {0, 1, 20});
    disc.add<game::LightDisc>().speed = 2.0f;
    auto boxTemplate = eng::makePrefab("box", [](eng::Scene& s) -> eng::GameObject& { return s.create("box"); });
    eng::GameObject& spawnerObject = w.make("boxes", {6, 0, 40});
    auto& spawner = spawnerObject.add<game::BoxSpawner>();
    spawner.MovingBox = boxTemplate;
    spawner.ReleaseRate = 0.5f;
    w.h.run(60);
    EXPECT_NEAR(disc.transform().eulerAngles().y, 90.0f, 0.01f) << "45 x 2 degrees per second";
    int boxes = 0;
    // The match is on the exact name, so the spawner object, called "boxes", isn't counted.
    for (const auto& o : w.scene().objects()) boxes += o->name() == "box";
    // With releases on frame 1 and 30 frames later, a third would be due on frame 61, one past the
    // end of this run.
    EXPECT_EQ(boxes, 2) << "at 1/60 s and 0.5 s of scene time";
}

} // namespace
