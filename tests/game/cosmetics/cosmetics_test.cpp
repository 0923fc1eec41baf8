// The cameras and cosmetic behaviours: follow offset, the ragdoll orbit rig, the curved-world
// drift, texture scrolling, rotators, the spinning ball and the detaching ragdoll.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/components/Renderer.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/RigidBody.h"
#include "game/cosmetics/CurvedControls.h"
#include "game/cameras/TheCam.h"
#include "game/cosmetics/TheRot.h"
#include "game/cosmetics/ball.h"
#include "game/cameras/camRot.h"
#include "game/cosmetics/ragdoll.h"
#include "game/cosmetics/textureBody.h"
#include "game/cosmetics/textureMove.h"
#include "game/state/StoredKeys.h"
#include "tests/support/Headless.h"

namespace {

using eng::Vec2;
using eng::Vec3;
using testing_support::Headless;

// Compares component by component with an absolute tolerance, so a failure names the axis. Angles
// in degrees need a wider eps than the default, as the euler check on the camera passes.
void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

/// Yaw in degrees of an object's forward axis.
float yawOf(const eng::GameObject& o) {
    // atan2(x, z) gives 0 for +z and 90 for +x. The result wraps at 180 degrees, so the tests that
    // use it stay at 90 or below.
    const Vec3 f = o.transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

/// Moves its object in the per-frame step, before any late step.
struct Mover : eng::Behaviour {
    // Units per frame, not per second: there is no delta time in update, so run(n) moves the
    // object by n steps whatever the frame length.
    Vec3 step{0.0f};
    void update() override { transform().translate(step); }
};

// The rider goes from z 10 to 12 in the one frame, and the camera must stand at offset (0, 1, -4)
// from there, at z 8. A camera that followed before Mover had run would stand at z 6, and one that
// turned its offset with the rider's yaw of 90 would be shifted along x instead.
TEST(TheCam, SitsAtTheDefaultOffsetInWorldAxesAfterTheTargetMoved) {
    Headless h;
    game::TheCam* cam = nullptr;
    eng::GameObject* target = nullptr;
    h.load([&](eng::Scene& s) {
        target = &s.create("rider");
        target->transform().setPosition({3, 0, 10});
        target->transform().setEulerAngles({0, 90, 0}); // heading does not matter
        target->add<Mover>().step = Vec3(0, 0, 2);
        auto& c = s.create("camera");
        c.transform().setEulerAngles({10, 0, 0});
        cam = &c.add<game::TheCam>();
        cam->Target = target;
    });
    h.run(1);
    expectNear(cam->transform().position(), Vec3(3, 1, 12 - 4));
    expectNear(cam->transform().eulerAngles(), Vec3(10, 0, 0), 1e-3f);

    // The rider still moves 2 units a frame, to z 18 after these three, so a camera that kept
    // following would show it.
    cam->Target = nullptr;
    h.run(3);
    expectNear(cam->transform().position(), Vec3(3, 1, 8)); // no target: stays
}

// An orbit rig with eight bike models and a child camera. The models start hidden, so shown()
// counts just what the rig itself switched on. With withRagdoll false, doll stays null and nothing
// in the scene carries the "ragdoll" tag.
struct RigScene {
    Headless h;
    game::camRot* rig = nullptr;
    eng::GameObject* doll = nullptr;
    eng::GameObject* eye = nullptr;
    std::array<eng::GameObject*, 8> models{};

    explicit RigScene(int select, bool withRagdoll = true) {
        // Stored before the scene is built, so the selection is there whenever the rig first reads
        // it.
        h.store.setInt(game::keys::kSelect, select);
        h.load([&](eng::Scene& s) {
            if (withRagdoll) {
                doll = &s.create("doll");
                doll->setTag("ragdoll");
                doll->transform().setPosition({5, 1, 20});
            }
            auto& o = s.create("rig");
            rig = &o.add<game::camRot>();
            for (int i = 0; i < 8; ++i) {
                models[i] = &s.create("bike" + std::to_string(i));
                models[i]->setActive(false);
                rig->TheModels[static_cast<std::size_t>(i)] = models[i];
            }
            eye = &s.create("eye", &o);
            eye->transform().setLocalPosition({0, 2, -6});
        });
    }
    int shown() const {
        int n = 0;
        for (auto* m : models) n += m->activeSelf();
        return n;
    }
};

// The values 8 and -1 lie just outside the eight models and must show none. Checking the count as
// well as the chosen model catches a rig that shows the right bike along with another.
TEST(camRot, ShowsTheSelectedBikeOnlyForIndicesZeroToSeven) {
    const struct {
        int select;
        int shownIndex; // -1: none
    } cases[] = {{0, 0}, {1, 1}, {7, 7}, {8, -1}, {-1, -1}};
    // A fresh scene for each case, so a model shown for one selection can't be counted for the
    // next.
    for (const auto& c : cases) {
        RigScene r(c.select);
        r.h.run(1);
        EXPECT_EQ(r.shown(), c.shownIndex < 0 ? 0 : 1) << c.select;
        if (c.shownIndex >= 0) {
            EXPECT_TRUE(r.models[static_cast<std::size_t>(c.shownIndex)]->activeSelf()) << c.select;
        }
    }
}

TEST(camRot, OrbitsTheRagdollAtFortyFiveDegreesPerSecond) {
    RigScene r(1);
    r.h.run(60); // one second
    expectNear(r.rig->transform().position(), Vec3(5, 1, 20));
    EXPECT_NEAR(yawOf(r.rig->object()), 45.0f, 0.01f);
    // The child camera circles at its distance from the ragdoll.
    const Vec3 d = r.eye->transform().position() - Vec3(5, 1, 20);
    // The eye's local place (0, 2, -6) turns about y with the rig: after 45 degrees it is about
    // (-4.24, 2, -4.24) from the ragdoll, still 6 away on the ground plane and 2 up.
    EXPECT_NEAR(std::hypot(d.x, d.z), 6.0f, 1e-3f);
    EXPECT_NEAR(d.y, 2.0f, 1e-4f);
    r.h.run(60);
    EXPECT_NEAR(yawOf(r.rig->object()), 90.0f, 0.01f);
}

TEST(camRot, WithoutARagdollDoesNothing) {
    RigScene r(1, false);
    r.h.run(30);
    expectNear(r.rig->transform().position(), Vec3(0.0f));
    EXPECT_NEAR(yawOf(r.rig->object()), 0.0f, 1e-4f);
}

// The first call sets who to 1 and has the rig at the ragdoll, the second sets it to 0 and goes to
// the enemy. No frame runs between a call and its check, so changeChar has to move the rig itself.
TEST(camRot, ChangeCharAlternatesBetweenTheRagdollAndTheEnemy) {
    RigScene r(1);
    auto& enemy = r.h.scene().create("enemy");
    enemy.transform().setPosition({-4, 0, 50});
    r.rig->theenmy = &enemy;
    r.h.run(1);
    r.rig->changeChar();
    EXPECT_EQ(r.rig->who, 1);
    expectNear(r.rig->transform().position(), Vec3(5, 1, 20));
    r.rig->changeChar();
    EXPECT_EQ(r.rig->who, 0);
    expectNear(r.rig->transform().position(), Vec3(-4, 0, 50));
}

// A curve controller with a tagged player and one real material. The empty second slot in Mats
// makes these tests also cover a null entry, which the controller has to skip.
struct CurveScene {
    Headless h;
    game::CurvedControls* curve = nullptr;
    eng::MaterialPtr road = eng::makeMaterial(eng::Vec4(1.0f), "road");
    eng::GameObject* player = nullptr;

    CurveScene() {
        h.load([&](eng::Scene& s) {
            player = &s.create("rider");
            player->setTag("Player");
            curve = &s.create("curve").add<game::CurvedControls>();
            curve->Mats = {road, nullptr};
        });
    }
};

// Targets are whole numbers from -100 to 99, the upper end of 100 being left out. As a new one
// comes every frame at the default wait rate, 200 frames give 600 draws to check against the
// range.
TEST(CurvedControls, DrawsIntegerTargetsInRangeAndFeedsTheMaterials) {
    CurveScene c;
    for (int f = 0; f < 200; ++f) {
        c.h.run(1);
        for (int i = 0; i < 3; ++i) {
            const float v = c.curve->randomVect[i];
            EXPECT_EQ(v, std::floor(v));
            EXPECT_GE(v, -100.0f);
            EXPECT_LE(v, 99.0f);
        }
        EXPECT_GE(c.curve->movespeed, 0.5f);
        EXPECT_LE(c.curve->movespeed, 0.8f);
    }
    const Vec3 o = c.curve->Offset;
    // The material gets the offset unchanged with w at 0, hence the exact comparison.
    EXPECT_EQ(c.road->getVector("_QOffset"), eng::Vec4(o, 0.0f));
}

TEST(CurvedControls, ADriftOf199UnitsAtHalfAUnitTakes398Frames) {
    CurveScene c;
    c.h.run(1);
    // Timestamp holds off the next draw. Without this line a new random target would replace the
    // one set below on the next frame.
    c.curve->Timestamp = 1e9f; // no new target
    c.curve->Offset = Vec3(-100, 5, 5);
    c.curve->randomVect = Vec3(99, 5, 5);
    c.curve->movespeed = 0.5f;
    c.h.run(397);
    EXPECT_NEAR(c.curve->Offset.x, 98.5f, 1e-3f);
    c.h.run(1);
    EXPECT_EQ(c.curve->Offset, Vec3(99, 5, 5));
}

// Ten frames at 0.5 would carry x 5 units towards its target, so an unchanged offset shows that
// the drift stopped with the player inactive. The material must keep the same value too.
TEST(CurvedControls, WithoutAPlayerTheOffsetHolds) {
    CurveScene c;
    c.h.run(1);
    c.player->setActive(false);
    const Vec3 before = c.curve->Offset;
    c.curve->Timestamp = 1e9f;
    c.curve->randomVect = before + Vec3(50, 0, 0);
    c.curve->movespeed = 0.5f;
    c.h.run(10);
    EXPECT_EQ(c.curve->Offset, before);
    EXPECT_EQ(c.road->getVector("_QOffset"), eng::Vec4(before, 0.0f));
}

// One frame of the 20 may pass without a change, since a random draw can repeat the last target.
TEST(CurvedControls, WithWaitRateZeroANewTargetComesEveryFrame) {
    CurveScene c;
    int changes = 0;
    Vec3 last = c.curve->randomVect;
    for (int f = 0; f < 20; ++f) {
        c.h.run(1);
        changes += c.curve->randomVect != last;
        last = c.curve->randomVect;
    }
    EXPECT_GE(changes, 19);
}

// A renderer on a shared material with the scroller under test beside it. Call add() before
// anything else: it loads the scene, and rend is null until then.
struct ScrollScene {
    Headless h;
    eng::MaterialPtr shared = eng::makeMaterial(eng::Vec4(1.0f), "checker");
    eng::Renderer* rend = nullptr;

    template <class Scroller>
    Scroller& add() {
        Scroller* out = nullptr;
        h.load([&](eng::Scene& s) {
            auto& o = s.create("belt");
            rend = &o.add<eng::Renderer>();
            rend->material = shared;
            out = &o.add<Scroller>();
        });
        return *out;
    }
};

// Two seconds at half a texture per second give -1 in y. The further 60 frames at time scale 0
// must add nothing, which shows that the scroll follows game time and not the frame count.
TEST(textureMove, ScrollsHalfATextureHeightPerSecondAndStandsStillAtTimeScaleZero) {
    ScrollScene sc;
    sc.add<game::textureMove>();
    sc.h.run(120); // two seconds of game clock
    const Vec2 at2 = sc.rend->material->textureOffset("_MainTex");
    EXPECT_NEAR(at2.x, 0.0f, 1e-6f);
    EXPECT_NEAR(at2.y, -1.0f, 1e-4f);
    sc.h.engine.time().timeScale = 0.0f;
    sc.h.run(60);
    EXPECT_NEAR(sc.rend->material->textureOffset("_MainTex").y, -1.0f, 1e-4f);
    // The object scrolls its own copy: the shared material is untouched.
    EXPECT_NE(sc.rend->material, sc.shared);
    EXPECT_EQ(sc.shared->textureOffset("_MainTex"), Vec2(0.0f));
}

// The offset runs against the direction: -1 * 0.25 * 4 s = -1 in x, and 2 * 0.25 * 4 s = 2 in y.
// The curve vector is set on the shared material after loading and must still reach the material
// the renderer draws with.
TEST(textureBody, ScrollsAlongItsDirectionAndFollowsTheWorldCurve) {
    ScrollScene sc;
    auto& body = sc.add<game::textureBody>();
    body.xrot = 1.0f;
    body.yrot = -2.0f;
    body.scrollSpeed = 0.25f;
    sc.shared->setVector("_QOffset", {10, -20, 0, 0});
    sc.h.run(240); // four seconds
    const Vec2 off = sc.rend->material->textureOffset("_MainTex");
    EXPECT_NEAR(off.x, -1.0f, 1e-4f);
    EXPECT_NEAR(off.y, 2.0f, 1e-4f);
    EXPECT_EQ(sc.rend->material->getVector("_QOffset"), eng::Vec4(10, -20, 0, 0));
}

// 30 degrees per second times speed 3 is 90 per second, so 30 frames turn it by 45.
TEST(TheRot, TurnsByItsSpeedsTimesFrameTimeTimesSpeed) {
    Headless h;
    game::TheRot* rot = nullptr;
    h.load([&](eng::Scene& s) {
        rot = &s.create("coin").add<game::TheRot>();
        rot->yspeed = 30.0f;
        rot->speed = 3.0f;
    });
    h.run(30); // half a second: 45 degrees
    EXPECT_NEAR(yawOf(rot->object()), 45.0f, 0.01f);
}

TEST(ball, AddsMinus20000AboutWorldXEachFrameAt40Fps) {
    EXPECT_EQ(game::ball::torqueFor(1.0f / 40.0f), Vec3(-20000.0f, 0.0f, 0.0f));
    Headless h;
    eng::RigidBody* body = nullptr;
    h.load([&](eng::Scene& s) {
        auto& o = s.create("ball");
        o.add<eng::BoxVolume>(Vec3(1.0f));
        body = &o.add<eng::RigidBody>();
        // With gravity off, the torque is what sets the body spinning. The checks below ask for
        // the sign about x and for no spin about the other axes, not for an exact rate.
        body->useGravity = false;
        body->mass = 1000.0f;
        o.add<game::ball>();
    });
    h.run(4, 1.0f / 40.0f);
    const Vec3 w = body->angularVelocity();
    EXPECT_LT(w.x, 0.0f);
    EXPECT_NEAR(w.y, 0.0f, 1e-3f);
    EXPECT_NEAR(w.z, 0.0f, 1e-3f);
}

// The doll is hidden before ragdoll is added, so the behaviour can't start during the load. Its
// world place is read while it still hangs on the bike, about (2.32, 1, 30.38), and must be the
// same once it has no parent.
TEST(ragdoll, LeavesItsParentKeepingItsWorldPlacement) {
    Headless h;
    eng::GameObject* doll = nullptr;
    eng::GameObject* bike = nullptr;
    h.load([&](eng::Scene& s) {
        bike = &s.create("bike");
        bike->transform().setPosition({2, 0, 30});
        bike->transform().setEulerAngles({0, 40, 0});
        doll = &s.create("doll", bike);
        doll->transform().setLocalPosition({0, 1, 0.5f});
        doll->transform().setLocalEulerAngles({10, 0, 0});
        doll->setActive(false);
        doll->add<game::ragdoll>();
    });
    h.run(2);
    EXPECT_EQ(doll->transform().parent(), &bike->transform()); // not started while hidden
    const Vec3 pos = doll->transform().position();
    const eng::Quat rot = doll->transform().rotation();
    doll->setActive(true);
    h.run(1);
    EXPECT_EQ(doll->transform().parent(), nullptr);
    expectNear(doll->transform().position(), pos);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(doll->transform().rotation(), rot)), 1.0f, 1e-5f);
    bike->transform().translate({0, 0, 10});
    expectNear(doll->transform().position(), pos); // moves on its own now
}

} // namespace
