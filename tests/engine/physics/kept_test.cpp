// Volumes kept still meet moving bodies through the engine's own pair set, not Bullet's pair
// cache: a scene built with its volumes kept still must tell the same contacts, in the same
// order, frame for frame, as the same scene with plain still volumes, and every query must
// find them as it finds any volume.
#include <algorithm>

#include "PhysicsFixture.h"
#include "engine/core/Scene.h"
#include "engine/physics/QueryRegion.h"

namespace eng::test {
namespace {

/// Writes every contact it is told of into a shared log: frame, who, whom, which kind.
struct Teller : Behaviour {
    std::vector<std::string>* log = nullptr;
    const int* frame = nullptr;
    void onTriggerEnter(GameObject& o) override { write(o, "trigger"); }
    void onCollisionEnter(GameObject& o) override { write(o, "collision"); }
    void write(const GameObject& o, const char* kind) {
        log->push_back(std::to_string(*frame) + " " + object().name() + " <- " + o.name() + " " + kind);
    }
};

/// Each hit as "name@distance", in the order given.
std::vector<std::string> names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> n;
    for (const RaycastHit& h : hits) n.push_back(h.object->name() + "@" + std::to_string(h.distance));
    return n;
}

class KeptTest : public PhysicsTest {
protected:
    GameObject& told(GameObject& o) {
        auto& t = o.add<Teller>();
        t.log = &log;
        t.frame = &frame;
        return o;
    }
    /// A trail of trigger posts along x at z = 10, its first `solid` ones solid.
    void trail(bool kept, int solid = 0) {
        for (int i = 0; i < 40; ++i) {
            GameObject& s = box("seg" + std::to_string(i), Vec3(static_cast<float>(i) * 0.3f - 6.0f, 0.65f, 10.0f),
                                Vec3(0.7f, 1.3f, 0.7f), i >= solid);
            s.get<BoxVolume>()->setKeptStill(kept);
            told(s);
        }
    }
    /// A rider (a box mover and a solid box) and an opponent (a trigger box placed each
    /// frame) riding into the trail; returns the log.
    std::vector<std::string> ride(bool kept) {
        SetUp();
        log.clear();
        box("floor", Vec3(0, -0.5f, 0), Vec3(60, 1, 60));
        trail(kept, 3);
        GameObject& rider = told(scene().create("rider"));
        rider.transform().setPosition(Vec3(-5.6f, 0.0f, 6.0f));
        auto& mover = rider.add<CharacterMover>();
        mover.shape = CharacterMover::Shape::Box;
        mover.height = 1.3f;
        mover.radius = 0.5f;
        mover.center = Vec3(0.0f, 0.67f, 0.0f);
        rider.add<BoxVolume>(Vec3(1.0f, 1.2f, 2.0f), Vec3(0.0f, 0.65f, 0.0f));
        GameObject& rival = told(box("rival", Vec3(3.0f, 0.7f, 14.0f), Vec3(1.2f, 1.4f, 2.2f), true));
        for (frame = 0; frame < 90; ++frame) {
            mover.move(Vec3(0.0f, -0.1f, 0.12f));
            rival.transform().translate(Vec3(0.0f, 0.0f, -0.15f));
            frames(1);
        }
        return log;
    }

    std::vector<std::string> log;
    int frame = 0;
};

TEST_F(KeptTest, ARiderAndARivalRunningIntoATrailAreToldTheSameAsWithPlainStillVolumes) {
    const std::vector<std::string> plain = ride(false);
    const std::vector<std::string> kept = ride(true);
    EXPECT_EQ(kept, plain);
    // Both riders met the trail, each side of a contact was told, and the rider was blocked
    // by the solid posts it hit.
    auto has = [&](const std::string& line) { return std::find(kept.begin(), kept.end(), line) != kept.end(); };
    EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [](const std::string& l) {
        return l.find("rider <- seg") != std::string::npos && l.ends_with("collision");
    }));
    EXPECT_TRUE(std::any_of(kept.begin(), kept.end(),
                            [](const std::string& l) { return l.find("rival <- seg") != std::string::npos; }));
    for (const std::string& l : kept) {
        const auto arrow = l.find(" <- ");
        const auto space = l.find(' ');
        const std::string self = l.substr(space + 1, arrow - space - 1);
        const std::string rest = l.substr(arrow + 4);
        const std::string other = rest.substr(0, rest.find(' '));
        if (other == "floor") continue; // the floor tells nobody
        EXPECT_TRUE(has(l.substr(0, space) + " " + other + " <- " + self + rest.substr(rest.find(' '))))
            << "one side only: " << l;
    }
}

TEST_F(KeptTest, QueriesFindKeptVolumesAsTheyFindPlainOnes) {
    struct Found {
        std::vector<std::string> ray, sweep, overlap, region;
        bool operator==(const Found&) const = default;
    };
    auto query = [&](bool kept) {
        SetUp();
        trail(kept);
        frames(3);
        Found f;
        RaycastHit hit;
        if (physics().raycast(Vec3(-2.0f, 0.6f, 0.0f), Vec3(0, 0, 1), 20.0f, hit, true))
            f.ray.push_back(hit.object->name() + "@" + std::to_string(hit.distance));
        f.sweep = names(physics().sphereCastAll(Vec3(-7.0f, 0.6f, 10.0f), 0.2f, Vec3(1, 0, 0), 5.0f, true));
        for (GameObject* o : physics().overlapSphere(Vec3(0.0f, 0.6f, 10.0f), 1.0f)) f.overlap.push_back(o->name());
        const QueryRegion r = physics().region(Vec3(-10.0f, -1.0f, 0.0f), Vec3(10.0f, 3.0f, 20.0f));
        f.region = names(r.sphereCastAll(Vec3(-7.0f, 0.6f, 10.0f), 0.2f, Vec3(1, 0, 0), 5.0f, true));
        return f;
    };
    const Found plain = query(false);
    const Found kept = query(true);
    EXPECT_EQ(kept, plain);
    EXPECT_EQ(kept.ray.size(), 1u);
    EXPECT_GT(kept.sweep.size(), 10u);
    EXPECT_GT(kept.overlap.size(), 3u);
    EXPECT_EQ(kept.region, kept.sweep);
}

TEST_F(KeptTest, PairsGoWithTheVolumeWhenItIsDestroyedDisabledOrReshaped) {
    GameObject& ball = sphere("ball", Vec3(0, 0.5f, 5), 0.3f);
    auto& rec = ball.add<ContactRecorder>();
    GameObject* segs[3];
    for (int i = 0; i < 3; ++i) {
        segs[i] = &box("seg" + std::to_string(i), Vec3(static_cast<float>(i) * 0.2f, 0.5f, 0), Vec3(0.5f), true);
        segs[i]->get<BoxVolume>()->setKeptStill(true);
    }
    frames(1);
    ball.transform().setPosition(Vec3(0.2f, 0.5f, 0)); // inside all three
    frames(1);
    EXPECT_EQ(rec.triggers, (std::vector<std::string>{"seg0", "seg1", "seg2"}));
    EXPECT_EQ(physics().stats().pairs, 3u);

    scene().destroy(*segs[0]);
    segs[1]->get<BoxVolume>()->setEnabled(false);
    segs[2]->get<BoxVolume>()->setSize(Vec3(0.6f)); // a new shape: its pair is made again
    frames(2);
    EXPECT_EQ(physics().stats().pairs, 1u);
    EXPECT_EQ(rec.triggers.size(), 3u); // still inside seg2: no new entry

    segs[1]->get<BoxVolume>()->setEnabled(true); // back: a new entry
    frames(1);
    EXPECT_EQ(rec.triggers.back(), "seg1");
    EXPECT_EQ(physics().stats().pairs, 2u);
}

TEST_F(KeptTest, HugeKeptVolumesAndHugeMovingOnesStillMeet) {
    GameObject& pad = box("pad", Vec3(0, 0, 0), Vec3(200.0f, 1.0f, 200.0f), true); // many grid cells
    pad.get<BoxVolume>()->setKeptStill(true);
    GameObject& post = box("post", Vec3(500.0f, 0, 0), Vec3(0.5f), true);
    post.get<BoxVolume>()->setKeptStill(true);
    GameObject& ball = sphere("ball", Vec3(90.0f, 5.0f, 90.0f), 0.3f);
    auto& small = ball.add<ContactRecorder>();
    GameObject& slab = box("slab", Vec3(0, 50.0f, 0), Vec3(3000.0f, 1.0f, 3000.0f));
    auto& big = slab.add<ContactRecorder>();
    frames(1);
    ball.transform().setPosition(Vec3(90.0f, 0.4f, 90.0f)); // the pad's far corner
    slab.transform().setPosition(Vec3(0, 0.2f, 0));         // over both
    frames(1);
    EXPECT_EQ(small.triggers, std::vector<std::string>{"pad"});
    EXPECT_EQ(big.triggers, (std::vector<std::string>{"pad", "post"}));
}

TEST_F(KeptTest, ABodyFallingOnAKeptSolidBoxRestsWhereItRestsOnAPlainOne) {
    auto restingHeight = [&](bool kept) {
        SetUp();
        box("step", Vec3(0, 0, 0), Vec3(2.0f, 1.0f, 2.0f)).get<BoxVolume>()->setKeptStill(kept);
        GameObject& crate = box("crate", Vec3(0, 2.0f, 0), Vec3(0.5f));
        crate.add<RigidBody>();
        frames(120);
        return crate.transform().position().y;
    };
    const float plain = restingHeight(false);
    EXPECT_NEAR(plain, 0.75f, 0.05f);
    EXPECT_NEAR(restingHeight(true), plain, 1e-4f);
}

// Kept-still volumes are in no Bullet tree: every query searches the tree and then their grid,
// and must still give the nearest hit first whichever of the two holds it.
TEST_F(KeptTest, QueriesMixingKeptAndPlainVolumesAnswerInDistanceOrder) {
    struct Found {
        std::string ray, regionRay;
        std::vector<std::string> sweep, region, overlap;
        float moverZ = 0.0f;
        bool operator==(const Found&) const = default;
    };
    // Posts along z at x = 0, every other one kept still when `mixed` (which ones: `keptOdd`).
    auto query = [&](bool mixed, bool keptOdd) {
        SetUp();
        box("floor", Vec3(0.0f, -0.5f, 0.0f), Vec3(20.0f, 1.0f, 60.0f));
        for (int i = 0; i < 6; ++i) {
            GameObject& post = box("post" + std::to_string(i), Vec3(0.0f, 0.5f, 3.0f + 2.0f * static_cast<float>(i)),
                                   Vec3(1.0f), i >= 2);
            post.get<BoxVolume>()->setKeptStill(mixed && (i % 2 == 1) == keptOdd);
        }
        frames(3);
        Found f;
        const Vec3 from(0.0f, 0.5f, -1.0f), along(0, 0, 1);
        RaycastHit hit;
        if (physics().raycast(from, along, 30.0f, hit, true)) f.ray = hit.object->name();
        f.sweep = names(physics().sphereCastAll(from, 0.3f, along, 30.0f, true));
        for (GameObject* o : physics().overlapSphere(Vec3(0.0f, 0.5f, 8.0f), 2.8f, true))
            f.overlap.push_back(o->name());
        const QueryRegion r = physics().region(Vec3(-5.0f, -2.0f, -5.0f), Vec3(5.0f, 3.0f, 30.0f));
        f.region = names(r.sphereCastAll(from, 0.3f, along, 20.0f, true));
        if (r.raycast(from, along, 20.0f, hit, true)) f.regionRay = hit.object->name();
        GameObject& walker = scene().create("walker"); // after the queries, never in their way
        auto& mover = walker.add<CharacterMover>();
        mover.center = Vec3(0.0f, 1.0f, 0.0f);
        for (int i = 0; i < 30; ++i) {
            mover.move(Vec3(0.0f, -0.1f, 0.2f)); // walks into the first solid post
            frames(1);
        }
        f.moverZ = walker.transform().position().z;
        return f;
    };
    const Found plain = query(false, false);
    EXPECT_EQ(plain.ray, "post0");
    EXPECT_EQ(plain.regionRay, "post0");
    ASSERT_EQ(plain.sweep.size(), 6u);
    EXPECT_EQ(plain.region, plain.sweep);
    EXPECT_EQ(plain.overlap, (std::vector<std::string>{"floor", "post1", "post2", "post3", "post4"}));
    EXPECT_LT(plain.moverZ, 2.5f); // stopped by post0, the nearest
    EXPECT_EQ(query(true, false), plain) << "the nearest posts kept still, the next ones in the tree";
    EXPECT_EQ(query(true, true), plain) << "the nearest posts in the tree, the next ones kept still";
}

TEST_F(KeptTest, AnEqualHitInTheTreeAndInTheGridGivesTheTreeOneFirst) {
    GameObject& kept = box("kept", Vec3(0.0f, 0.5f, 5.0f), Vec3(1.0f), true);
    kept.get<BoxVolume>()->setKeptStill(true);
    box("plain", Vec3(0.0f, 0.5f, 5.0f), Vec3(1.0f), true); // the same box, made later
    frames(2);
    RaycastHit hit;
    ASSERT_TRUE(physics().raycast(Vec3(0.0f, 0.5f, 0.0f), Vec3(0, 0, 1), 20.0f, hit, true));
    EXPECT_EQ(hit.object->name(), "plain");
    const std::vector<RaycastHit> hits =
        physics().sphereCastAll(Vec3(0.0f, 0.5f, 0.0f), 0.2f, Vec3(0, 0, 1), 20.0f, true);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->name(), "plain");
    EXPECT_EQ(hits[1].object->name(), "kept");
    EXPECT_EQ(hits[0].distance, hits[1].distance);
}

TEST_F(KeptTest, ACarriedKeptVolumeIsFoundWhereItNowIsAndNoLongerWhereItWas) {
    GameObject& seg = box("seg", Vec3(0.0f, 0.5f, 5.0f), Vec3(1.0f), true);
    seg.get<BoxVolume>()->setKeptStill(true);
    frames(2);
    seg.transform().setPosition(Vec3(40.0f, 0.5f, 5.0f)); // cells away
    frames(1);
    RaycastHit hit;
    EXPECT_FALSE(physics().raycast(Vec3(0.0f, 0.5f, 0.0f), Vec3(0, 0, 1), 20.0f, hit, true));
    ASSERT_TRUE(physics().raycast(Vec3(40.0f, 0.5f, 0.0f), Vec3(0, 0, 1), 20.0f, hit, true));
    EXPECT_EQ(hit.object, &seg);
    EXPECT_NEAR(hit.distance, 4.5f, 0.05f);
    EXPECT_TRUE(physics().overlapSphere(Vec3(0.0f, 0.5f, 5.0f), 1.0f, true).empty());
    EXPECT_EQ(physics().overlapSphere(Vec3(40.0f, 0.5f, 5.0f), 1.0f, true), std::vector<GameObject*>{&seg});
    EXPECT_FALSE(seg.get<BoxVolume>()->isMoving());
}

} // namespace
} // namespace eng::test
