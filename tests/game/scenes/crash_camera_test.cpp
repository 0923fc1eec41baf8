// The crash camera circles the wreck without passing through anything solid: trains and
// crates of the endless run, the arena's blocks.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ImmediateGui.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/MemoryStore.h"
#include "game/duel/DuelMov.h"
#include "game/endless/MoveMentEndless.h"
#include "game/levels/MoveMent.h"
#include "game/scenes/SceneTable.h"
#include "game/state/StoredKeys.h"

namespace {

namespace keys = game::keys;

/// Objects of the wreck itself, which the camera looks at and may come close to.
bool partOfTheWreck(const eng::GameObject& o) {
    // Climbs from the object to the root of its hierarchy, since the tag may sit on an ancestor:
    // an untagged part below a "Player" or "ragdoll" object still counts as the wreck.
    for (const eng::GameObject* p = &o; p; p = p->transform().parent() ? &p->transform().parent()->object() : nullptr)
        if (p->tag() == "Player" || p->tag() == "ragdoll") return true;
    return false;
}

/// Frames, out of `frames`, in which the crash camera stands inside a solid volume; fails
/// the test when the camera looks away from the wreck.
int framesInsideSomething(eng::Engine& engine, int frames, std::string* what,
                          const char* camera = "CrashCamRig/CrashCamera") {
    int inside = 0;
    for (int i = 0; i < frames; ++i) {
        engine.frame(1.0f / 60.0f);
        // Fetched again after each step, because a frame may replace the scene and a reference
        // kept from an earlier one would then dangle.
        eng::Scene& s = *engine.scene();
        const eng::GameObject* cam = s.find(camera);
        if (!cam) continue;
        if (const eng::GameObject* wreck = s.findWithTag("ragdoll")) {
            // Both directions are compared as unit vectors, so the dot product is the cosine of
            // the angle between them; 0.8 allows the wreck to sit about 37 degrees off the view
            // axis.
            const eng::Vec3 toWreck = glm::normalize(wreck->transform().position() - cam->transform().position());
            EXPECT_GT(glm::dot(toWreck, cam->transform().forward()), 0.8f) << "the wreck stays in the picture";
        }
        for (eng::GameObject* o : s.physics().overlapSphere(cam->transform().position(), 0.15f, false)) {
            if (partOfTheWreck(*o)) continue;
            ++inside;
            // Only the first hit is recorded. Callers pass the same string for all their launches,
            // so the failure message names the earliest offender while the count covers every
            // launch.
            if (what && what->empty()) *what = o->name() + " (" + o->tag() + ")";
            // One foreign object is enough: a frame counts once however many volumes the camera
            // touches, so the result never exceeds `frames`.
            break;
        }
    }
    return inside;
}

// One fresh game per crash. `store` is declared before `engine` because members are built in
// declaration order and the engine's constructor takes the store.
struct Launch {
    eng::MemoryStore store;
    eng::Engine engine;
    eng::RecordingGui gui;
    Launch(int scene, std::uint64_t seed) : engine(store, seed) {
        engine.log().setSink({});
        engine.setGui(&gui);
        // Must be set before the scene loads: without this key the endless scene opens on its
        // tutorial instead of a running ride.
        store.setInt(keys::kBegin1, 1);
        game::registerGameScenes(engine);
        engine.loadSceneNow(scene);
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine.frame(1.0f / 60.0f);
    }
};

TEST(CrashCamera, EndlessCrashesAnywhereLeaveTheCameraOutsideTrainsAndCrates) {
    int inside = 0, crashes = 0;
    std::string what;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        Launch l(seed % 2 ? game::kEndlessScene : game::kEndlessNightScene, seed);
        // Each seed also crashes at another moment: seed 1 rides 60 * 5 = 300 frames (5 s), seed
        // 24 rides 60 * 28 = 1680 (28 s). Odd and even seeds alternate between the two endless
        // scenes.
        l.run(static_cast<int>(60 * (4 + seed))); // riding straight, crashed where it stands then
        auto* rider = l.engine.scene()->findWithTag("Player")->get<game::MoveMentEndless>();
        // The rider may already have hit something during the ride; the crash is then not
        // triggered a second time.
        if (!rider->isdead) rider->DeadActions();
        ++crashes;
        inside += framesInsideSomething(l.engine, 60 * 12, &what);
    }
    EXPECT_EQ(inside, 0) << "frames inside " << what << " over " << crashes << " crashes";
}

TEST(CrashCamera, ArenaCrashesLeaveTheCameraOutsideTheBlocks) {
    int inside = 0;
    std::string what;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Launch l(game::kArenaScene, seed);
        // Crash times run from 4 s (seed 1) to 15 s (seed 12), each followed by 12 s of watching,
        // or 720 frames.
        l.run(static_cast<int>(60 * (3 + seed)));
        auto* rider = l.engine.scene()->findWithTag("Player")->get<game::DuelMov>();
        if (!rider->isdead) rider->DeadActions();
        inside += framesInsideSomething(l.engine, 60 * 12, &what);
    }
    EXPECT_EQ(inside, 0) << "frames inside " << what;
}

TEST(CrashCamera, LevelRaceCrashesLeaveTheFollowCameraOutsideTheBarriers) {
    int inside = 0;
    std::string what;
    for (int level = 1; level <= 6; ++level) {
        for (int when : {3, 6, 9}) {
            Launch l(level, 1);
            l.run(60 * when);
            eng::GameObject* rider = l.engine.scene()->findWithTag("Player");
            auto* m = rider->get<game::levels::MoveMent>();
            // The crash is made by handing the rider an obstacle as if they had collided, wherever
            // that obstacle stands, so the bike stops at the chosen second.
            if (!m->isdead)
                if (eng::GameObject* block = l.engine.scene()->findWithTag("obstacle")) m->onCollisionEnter(*block);
            // These scenes are checked through the camera that follows the rider, hence the name
            // in place of the default path.
            inside += framesInsideSomething(l.engine, 60 * 8, &what, "RiderCamera");
        }
    }
    EXPECT_EQ(inside, 0) << "frames inside " << what;
}

} // namespace
