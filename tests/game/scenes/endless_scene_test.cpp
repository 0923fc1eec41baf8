// Scenes 7 and 8 as a player meets them: every rider reference filled in, the on-screen
// buttons driving the rider's operations, tiles that can always be ridden through, a clear
// teleport line, the autopilot riding both variants, how a run's end is told, and the same
// seed giving the same run.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/SimulatedInterstitials.h"
#include "engine/ads/SimulatedRewardedVideo.h"
#include "engine/components/Button.h"
#include "engine/components/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/core/ImmediateGui.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/Volume.h"
#include "engine/store/MemoryStore.h"
#include "game/autopilot/EndlessAutopilot.h"
#include "game/endless/MoveMentEndless.h"
#include "game/endless/NearMiss.h"
#include "game/endless/RunSummary.h"
#include "game/endless/Timebody.h"
#include "game/ads/GAds.h"
#include "game/scenes/endless/EndlessScene.h"
#include "game/scenes/endless/Tiles.h"
#include "game/scenes/SceneTable.h"
#include "game/state/StoredKeys.h"

namespace {

namespace keys = game::keys;
namespace es = game::scenes::endless;

/// One launch: an engine on a memory store with the game's scenes, run at 60 frames per second.
struct Game {
    eng::MemoryStore store;
    eng::Engine engine;
    eng::RecordingGui gui;
    std::unique_ptr<game::autopilot::EndlessAutopilot> autopilot;

    explicit Game(int sceneIndex, std::uint64_t seed = 1, bool firstRun = false) : engine(store, seed) {
        engine.log().setSink({});
        engine.setGui(&gui);
        if (!firstRun) store.setInt(keys::kBegin1, 1);
        game::registerGameScenes(engine);
        engine.loadSceneNow(sceneIndex);
    }
    void ridden() {
        autopilot = std::make_unique<game::autopilot::EndlessAutopilot>();
        engine.addInputSource(*autopilot);
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine.frame(1.0f / 60.0f);
    }
    eng::Scene& scene() { return *engine.scene(); }
    eng::GameObject& riderObject() { return *scene().findWithTag("Player"); }
    game::MoveMentEndless& rider() { return *riderObject().get<game::MoveMentEndless>(); }
    eng::Button& button(const char* name) {
        eng::GameObject* o = scene().findIncludingHidden(name);
        EXPECT_NE(o, nullptr) << name;
        return *o->get<eng::Button>();
    }
};

TEST(EndlessScene, EveryRiderReferenceIsFilledIn) {
    for (int index : {game::kEndlessScene, game::kEndlessNightScene}) {
        Game g(index);
        game::MoveMentEndless& m = g.rider();
        const eng::ObjectRef objects[] = {m.TheModel,  m.GameOverImage, m.SpeedOverIndicator, m.TheControls,
                                          m.BestScore, m.PauseTheGame,  m.OnScreenHud,        m.TheTutorial,
                                          m.Playercam, m.RagdollCam,    m.GameOverObjects,    m.StuffHolder,
                                          m.FlyEffect, m.TheLight};
        for (const auto& o : objects) EXPECT_TRUE(o) << index;
        for (const auto& bike : m.TheModels) {
            ASSERT_TRUE(bike);
            EXPECT_FALSE(bike->activeSelf()) << "all bikes hidden until the rider shows one";
        }
        EXPECT_TRUE(m.DistUI && m.BoostBar && m.TheMagnetTime && m.ControlType && m.TheDistanceTex);
        EXPECT_TRUE(m.SpeedWarp && m.TheParticle && m.CoinParticles);
        EXPECT_TRUE(m.VehicleSound && m.coinSound && m.particlesound);
        EXPECT_EQ(m.VehicleSound->clip, "engine");
        ASSERT_EQ(m.ScoreText.size(), 2u);
        ASSERT_EQ(m.CoinText.size(), 4u);
        ASSERT_EQ(m.BestDistanceText.size(), 2u);
        for (const auto* list : {&m.ScoreText, &m.CoinText, &m.BestDistanceText})
            for (const auto& l : *list) EXPECT_TRUE(l);
        EXPECT_TRUE(g.riderObject().get<game::GAds>()->TheCanvas);
        const game::Timebody& t = *g.riderObject().get<game::Timebody>();
        EXPECT_TRUE(t.isplayr && t.TheRecord && t.rewindTimes && t.thwind);
        EXPECT_TRUE(g.riderObject().getInChildren<game::NearMiss>()->TheNearText);
        EXPECT_NE(g.scene().findWithTag("Enemy"), nullptr);
        // The riding camera looks down the track from behind and above.
        const eng::Transform& cam = m.Playercam->transform();
        EXPECT_LT(cam.position().z, 0.0f);
        EXPECT_GT(cam.position().y, 2.0f);
        EXPECT_LT(cam.forward().y, -0.1f);
        EXPECT_GT(cam.forward().z, 0.9f);
        g.run(2);
        EXPECT_TRUE(m.TheModels[0]->activeSelf()) << "\"select\" absent reads 0";
        EXPECT_FALSE(g.scene().findWithTag("finaltele") == nullptr) << "a teleport target ahead";
    }
}

TEST(EndlessScene, OnScreenButtonsDriveTheRider) {
    Game g(game::kEndlessScene, 1, true);
    g.run(2);
    game::MoveMentEndless& m = g.rider();
    ASSERT_TRUE(m.istutorial);
    g.button("TutorialButton").tap();
    EXPECT_FALSE(m.istutorial);
    EXPECT_FLOAT_EQ(g.engine.time().timeScale, 1.0f);
    // The rider takes its controller's state at the start of its next frame.
    g.button("LeftButton").press();
    g.run(1);
    EXPECT_TRUE(m.leftpressed);
    g.button("LeftButton").release();
    g.run(1);
    EXPECT_FALSE(m.leftpressed);
    g.button("RightButton").press();
    g.run(1);
    EXPECT_TRUE(m.rightpressed);
    g.button("RightButton").release();
    g.button("WheelieButton").press();
    g.run(1);
    EXPECT_TRUE(m.iswheelie);
    g.button("WheelieButton").release();
    g.run(1);
    EXPECT_FALSE(m.iswheelie);
    g.button("ControlsButton").tap();
    EXPECT_EQ(g.store.getInt(keys::kControls), 1);
    g.button("ControlsButton").tap();
    EXPECT_EQ(g.store.getInt(keys::kControls), 0);
    game::Timebody& t = *g.riderObject().get<game::Timebody>();
    g.run(30);
    g.button("RewindButton").press();
    EXPECT_TRUE(t.isRewinding);
    EXPECT_FLOAT_EQ(g.engine.time().timeScale, 0.0f);
    g.run(5);
    g.button("RewindButton").release();
    EXPECT_FALSE(t.isRewinding);
    EXPECT_EQ(t.TheTimes, 5) << "bike 0 grants 6";
}

TEST(EndlessScene, EveryTileRowLeavesALaneWithoutTrainsOpen) {
    for (const es::Variant& v : {es::desertSunset(), es::neonNight()}) {
        EXPECT_GE(v.layout.tiles.size(), 7u) << "a start tile and at least six random ones";
        for (const es::TileSpec& tile : v.layout.tiles)
            for (const es::RowGap& row : es::openLanesByRow(tile, v.layout.trainLanes)) {
                EXPECT_FALSE(row.openLanes.empty()) << v.palette.name << " " << tile.name << " z " << row.z;
                bool onSlot = false;
                for (float slot : es::kRowZ) onSlot = onSlot || slot == row.z;
                EXPECT_TRUE(onSlot) << tile.name << " z " << row.z;
            }
    }
}

TEST(EndlessScene, TheLineBetweenTheInnerLanesIsFreeForTeleportFlights) {
    // Every track tile template side by side: a body as wide as the bike flying along x = 0
    // meets nothing solid.
    for (const es::Variant& v : {es::desertSunset(), es::neonNight()}) {
        eng::MemoryStore store;
        eng::Engine engine(store, 1);
        engine.log().setSink({});
        engine.registerScene(0, "tiles", [&v](eng::Scene& s) {
            auto kit = std::make_shared<es::TrackKit>();
            kit->palette = v.palette;
            kit->layout = v.layout;
            kit->mats = game::scenes::kit::makeMaterials(v.palette);
            kit->movingBox = es::movingBoxTemplate(*kit);
            const auto tiles = es::trackTiles(kit);
            for (std::size_t i = 0; i < tiles.size(); ++i)
                s.instantiate(tiles[i], {0, 0, 300.0f * static_cast<float>(i)});
        });
        engine.loadSceneNow(0);
        for (int i = 0; i < 20; ++i) engine.frame(1.0f / 60.0f); // circling crates out and about
        const auto hits = engine.scene()->physics().sphereCastAll({0, 1.0f, -10.0f}, 0.6f, {0, 0, 1},
                                                                  300.0f * static_cast<float>(v.layout.tiles.size()));
        for (const eng::RaycastHit& hit : hits)
            ADD_FAILURE() << v.palette.name << ": " << hit.object->name() << " at z " << hit.point.z;
    }
}

TEST(EndlessScene, TheAutopilotRidesBothVariantsThroughTheButtons) {
    for (int index : {game::kEndlessScene, game::kEndlessNightScene}) {
        Game g(index, 3, true); // first run: the tutorial is tapped away too
        g.ridden();
        g.run(60 * 40);
        const game::RunSummary run = game::summariseRun(g.scene());
        EXPECT_TRUE(run.hasRider);
        EXPECT_FALSE(run.over) << index << " ended: " << run.end << " at " << run.distance;
        EXPECT_GT(run.distance, 1200) << index;
        EXPECT_FALSE(g.rider().istutorial);
    }
}

TEST(EndlessScene, InAWindowTheAutopilotClosesTheAdAfterAPauseAndRestartsWhenAsked) {
    for (const bool restart : {true, false}) {
        SCOPED_TRACE(restart ? "restarting" : "ending at the crash");
        Game g(game::kEndlessScene);
        g.store.setFloat(keys::kBestScore, 1e9f);                 // no new-best banner: the panel shows at once
        eng::SimulatedInterstitials ads(g.engine, {0.0f, false}); // loaded at once, with an overlay
        g.engine.setAdServices(&ads, nullptr);
        g.autopilot =
            std::make_unique<game::autopilot::EndlessAutopilot>(game::autopilot::EndlessAutopilot::defaults(restart));
        g.engine.addInputSource(*g.autopilot);
        g.run(30);
        ASSERT_FALSE(g.rider().isdead);
        g.rider().DeadActions();
        g.run(1);
        ASSERT_TRUE(ads.overlay()) << "the crash shows the ad";
        g.run(50); // under a second of real time (the crash slows game time, not this)
        EXPECT_TRUE(ads.overlay());
        g.run(15);
        EXPECT_FALSE(ads.overlay());
        g.run(50); // 1.9 s after the crash
        EXPECT_TRUE(g.rider().isdead);
        g.run(15);
        if (restart) {
            EXPECT_FALSE(g.rider().isdead) << "a new run";
            EXPECT_LT(g.engine.time().sceneTime, 0.5);
        } else {
            EXPECT_TRUE(g.rider().isdead);
        }
    }
}

TEST(EndlessScene, InAWindowTheAutopilotRestartsAfterEveryCrashInARow) {
    // Each restart frees the scene and builds the next one, which usually lands at the same
    // address: the autopilot must still see a new run every time.
    Game g(game::kEndlessScene);
    g.store.setFloat(keys::kBestScore, 1e9f); // no new-best banner
    g.autopilot = std::make_unique<game::autopilot::EndlessAutopilot>(
        game::autopilot::EndlessAutopilot::Options{.goOn = true, .endingSeconds = 0.5f});
    g.engine.addInputSource(*g.autopilot);
    std::uint64_t serial = g.scene().loadSerial();
    for (int crash = 1; crash <= 6; ++crash) {
        SCOPED_TRACE(crash);
        g.run(20);
        ASSERT_FALSE(g.rider().isdead);
        g.rider().DeadActions();
        g.run(60); // one second: past the restart delay
        EXPECT_NE(g.scene().loadSerial(), serial) << "restarted";
        EXPECT_FALSE(g.rider().isdead) << "a new run";
        serial = g.scene().loadSerial();
    }
}

TEST(EndlessScene, TheAutopilotSkipsARewardedVideoAfterAPause) {
    Game g(game::kEndlessScene);
    eng::SimulatedRewardedVideo videos(g.engine, {0.0f, 30.0f, false});
    g.ridden();
    g.run(2);
    std::vector<eng::VideoResult> results;
    videos.show("rewardedVideo", [&results](eng::VideoResult r) { results.push_back(r); });
    ASSERT_TRUE(videos.overlay());
    g.run(50);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(g.button("LeftButton").held() || g.button("RightButton").held()) << "nothing pressed under it";
    g.run(15);
    EXPECT_EQ(results, std::vector<eng::VideoResult>{eng::VideoResult::Skipped});
    EXPECT_FALSE(videos.overlay());
}

TEST(EndlessScene, LeavingTheSceneFreesItsKit) {
    // The scene's templates and materials live in one kit shared by the templates; none of
    // them may keep it alive once the scene is gone.
    for (int index : {game::kEndlessScene, game::kEndlessNightScene}) {
        Game g(index);
        g.run(2);
        eng::GameObject* road = g.scene().find("Road");
        ASSERT_NE(road, nullptr);
        const std::weak_ptr<eng::Material> material = road->get<eng::Renderer>()->material;
        ASSERT_FALSE(material.expired());
        g.engine.loadSceneNow(0);
        EXPECT_TRUE(material.expired()) << index;
    }
}

TEST(EndlessScene, TheRunSummaryTellsHowTheRunEnded) {
    struct Case {
        const char* tag; // what stands in the rider's lane; empty: ride off the edge, rails taken away
        const char* end;
    };
    for (const Case c : {Case{"obstacle", "crash"}, Case{"gameover", "gameover"}, Case{"", "fall"}}) {
        Game g(game::kEndlessScene);
        g.run(2);
        const eng::Vec3 p = g.riderObject().transform().position();
        if (*c.tag) {
            eng::GameObject& wall = g.scene().create("wall");
            wall.setTag(c.tag);
            wall.transform().setPosition({p.x, 0, p.z + 12});
            wall.add<eng::BoxVolume>(eng::Vec3(5, 2, 1), eng::Vec3(0, 1, 0));
        } else {
            g.scene().find("RoadEdge")->setActive(false); // else the rail crashes the rider first
            g.button("RightButton").press();
        }
        for (int i = 0; i < 600 && !g.rider().isdead; ++i) g.run(1);
        const game::RunSummary run = game::summariseRun(g.scene());
        EXPECT_TRUE(run.over) << c.end;
        EXPECT_EQ(run.end, c.end);
        EXPECT_GT(run.distance, 0);
    }
}

/// The run's coins in the purse: what a fresh save holds after it, less a new best's bonus.
int bankedCoins(Game& g) {
    return g.store.getInt(keys::kTotalCoins) - (g.store.getFloat(keys::kBestScore) > 0.0f ? 300 : 0);
}

TEST(EndlessScene, TheCoinsOfARunAreTheCoinsBanked) {
    int ended = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        Game g(game::kEndlessScene, seed);
        g.ridden();
        for (int i = 0; i < 60 * 60 * 2 && !g.rider().isdead; ++i) g.run(1);
        if (!g.rider().isdead) continue; // still riding: nothing banked yet
        ++ended;
        g.run(180); // the game-over screen stays a while: nothing more may count
        EXPECT_EQ(g.rider().coins, bankedCoins(g)) << "seed " << seed;
    }
    EXPECT_GE(ended, 3);
    // A quiet end leaves "dead" clear, so drawn coins keep flying at the rider after the bank.
    Game g(game::kEndlessScene);
    g.run(2);
    const eng::Vec3 p = g.riderObject().transform().position();
    eng::GameObject& wall = g.scene().create("wall");
    wall.setTag("gameover");
    wall.transform().setPosition({p.x, 0, p.z + 12});
    wall.add<eng::BoxVolume>(eng::Vec3(5, 2, 1), eng::Vec3(0, 1, 0));
    for (int i = 0; i < 600 && !g.rider().isdead; ++i) g.run(1);
    g.run(2); // banked
    const int banked = bankedCoins(g);
    ASSERT_EQ(g.rider().coins, banked);
    eng::GameObject& coin = g.scene().create("late coin");
    coin.setTag("coin");
    coin.transform().setPosition(g.riderObject().transform().position());
    coin.add<eng::BoxVolume>(eng::Vec3(1, 1, 1), eng::Vec3(0, 0, 0)).setTrigger(true);
    g.run(3);
    EXPECT_EQ(g.rider().coins, banked);
    EXPECT_EQ(bankedCoins(g), banked);
}

/// A hash of every object's world placement, in scene order.
std::uint64_t placementHash(const eng::Scene& scene) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    for (const auto& o : scene.objects()) {
        const eng::Vec3 p = o->transform().position();
        const eng::Quat q = o->transform().rotation();
        mix(&p, sizeof p);
        mix(&q, sizeof q);
        mix(o->name().data(), o->name().size());
    }
    return h;
}

TEST(EndlessScene, TheSameSeedRidesTheSameRun) {
    auto ride = [](std::uint64_t seed) {
        Game g(game::kEndlessScene, seed);
        g.ridden();
        g.run(60 * 20);
        return std::pair{placementHash(g.scene()), g.scene().objectCount()};
    };
    const auto a = ride(11);
    const auto b = ride(11);
    EXPECT_EQ(a.first, b.first);
    EXPECT_EQ(a.second, b.second);
    EXPECT_NE(ride(12).first, a.first) << "another seed lays other tiles";
}

} // namespace
