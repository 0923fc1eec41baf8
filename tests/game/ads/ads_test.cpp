// Interstitials: GAds' interface scale, request at start, show-then-request at the end of
// a run; the simulated interstitial and rewarded-video backends behind them.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ads/SimulatedInterstitials.h"
#include "engine/ads/SimulatedRewardedVideo.h"
#include "engine/components/Button.h"
#include "engine/components/Label.h"
#include "engine/components/UiRect.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceServices.h"
#include "engine/store/MemoryStore.h"
#include "game/endless/MoveMentEndless.h"
#include "game/ads/GAds.h"
#include "game/scenes/SceneTable.h"
#include "game/state/StoredKeys.h"
#include "tests/support/Headless.h"

namespace {

using testing_support::Headless;

// Drives the ad code through simulated back ends, with time advanced by hand in frames of 1/60 s.
// AdsWorld places a GAds and a canvas in a scene to test requesting, showing and interface
// scaling; other tests use the back ends directly, or build them from a device configuration
// through DeviceServices. Back ends are handed to the engine before the scene loads and are
// detached again where they would be destroyed before it. Frame counts sit just below or just
// above a configured delay, so changing a delay means changing the counts with it.
struct AdsWorld {
    Headless h;
    eng::SimulatedInterstitials ads;
    game::GAds* gads = nullptr;
    eng::UiScaler* canvas = nullptr;

    // The headless world is declared before the ads because the back end is constructed from its
    // engine.
    explicit AdsWorld(float loadSeconds, int screenHeight = 720, bool headless = true)
        : ads(h.engine, {loadSeconds, headless}) {
        h.engine.setAdServices(&ads, nullptr);
        h.engine.screen().height = screenHeight;
        h.load([&](eng::Scene& s) {
            eng::GameObject& rider = s.create("Rider");
            gads = &rider.add<game::GAds>();
            gads->MyAppId = "unit-a";
            canvas = &s.create("Canvas").add<eng::UiScaler>();
            gads->TheCanvas = eng::Ref<eng::UiScaler>(canvas);
        });
    }
};

TEST(GAds, ScalesTheInterfaceToTheScreenHeight) {
    // The expected scale is the height divided by 450: 1080 / 450 = 2.4 and 720 / 450 = 1.6.
    const struct {
        int height;
        float scale;
    } cases[] = {{1080, 2.4f}, {450, 1.0f}, {720, 1.6f}};
    for (const auto& c : cases) {
        AdsWorld w(1.0f, c.height);
        w.h.run(1);
        EXPECT_FLOAT_EQ(w.gads->ScreenScaleFactor, c.scale) << c.height;
        EXPECT_FLOAT_EQ(w.canvas->scaleFactor, c.scale) << c.height;
        EXPECT_FLOAT_EQ(w.gads->TheScreenResolution.y, static_cast<float>(c.height));
        EXPECT_TRUE(w.h.engine.log().contains(std::to_string(c.height)));
    }
}

TEST(GAds, ShowsTheLoadedAdThenRequestsTheNext) {
    AdsWorld w(1.0f);
    w.h.run(1);
    // The first frame makes GAds request an ad by itself; nothing in the test asks for it.
    EXPECT_EQ(w.ads.created(), 1);
    EXPECT_FALSE(w.gads->interstitial->isLoaded());
    w.gads->ShowAd(); // still loading: nothing shown, a new ad takes its place
    EXPECT_EQ(w.ads.shows(), 0);
    EXPECT_EQ(w.ads.created(), 2);

    // The second ad needs one second. 59 frames fall just short and 61 go just past it; if loading
    // followed the scaled time, only about 0.4 s would have passed by then.
    w.h.engine.time().timeScale = 0.4f; // loading counts real time
    w.h.run(59);
    EXPECT_FALSE(w.gads->interstitial->isLoaded());
    w.h.run(2);
    EXPECT_TRUE(w.gads->interstitial->isLoaded());
    w.gads->ShowAd();
    EXPECT_EQ(w.ads.shows(), 1);
    EXPECT_EQ(w.ads.shownUnits().at(0), "unit-a");
    w.gads->ShowAd(); // in quick succession: the new ad is still loading
    EXPECT_EQ(w.ads.shows(), 1);
    // One ad from the start, then one from each of the three ShowAd calls, whether or not the call
    // had an ad to show.
    EXPECT_EQ(w.ads.created(), 4);
}

TEST(GAds, WithoutAnAdBackendNothingHappens) {
    Headless h;
    game::GAds* gads = nullptr;
    h.load([&](eng::Scene& s) { gads = &s.create("Rider").add<game::GAds>(); });
    gads->MyAppId = "x";
    h.run(1);
    gads->ShowAd();
    // With no back end no ad object is made, so ShowAd has to cope with a null interstitial.
    EXPECT_EQ(gads->interstitial, nullptr);
}

TEST(GAds, AdUnitAndTimingsComeFromTheDeviceConfiguration) {
    Headless h;
    eng::DeviceConfig config;
    config.interstitialAdUnit = "configured-unit";
    // No loading time, so the ad requested in the single frame below is ready for ShowAd.
    config.interstitialLoadSeconds = 0.0f;
    config.forceOffline = true;
    {
        eng::DeviceServices services(h.engine, config, /*headless=*/true);
        EXPECT_FALSE(h.engine.reachability().online());
        game::GAds* gads = nullptr;
        h.load([&](eng::Scene& s) { gads = &s.create("Rider").add<game::GAds>(); });
        h.run(1);
        // The test never sets MyAppId here, so the value can only have come from the
        // configuration.
        EXPECT_EQ(gads->MyAppId, "configured-unit");
        gads->ShowAd();
        EXPECT_EQ(services.interstitials.shownUnits(), std::vector<std::string>{"configured-unit"});
        // The engine outlives the services, which end with this block, so its pointers to them are
        // cleared first.
        h.engine.setAdServices(nullptr, nullptr);
    }
    // The device configuration is set by a free function rather than held by the engine, so it is
    // put back to the defaults for tests that follow in the same process.
    eng::setDeviceConfig({});
}

TEST(SimulatedInterstitials, ShownAdIsAHouseAdThatCoversTheScreenUntilClosed) {
    AdsWorld w(0.0f, 720, /*headless=*/false);
    w.ads.setHouseAds({{"NEON NIGHT", "city lights"}, {"THE THUNDERBOLT", "in the shop"}});
    w.h.run(1);
    ASSERT_TRUE(w.gads->interstitial->isLoaded());
    // Showing and requesting are called separately in this test, so the used ad can be inspected
    // before another takes its place.
    w.gads->ShowIntertisial();
    EXPECT_FALSE(w.gads->interstitial->isLoaded()); // shown at most once
    // The reference turns false once the object is destroyed, which is how the closing is observed
    // below.
    eng::ObjectRef overlay = w.ads.overlay();
    ASSERT_TRUE(overlay);
    EXPECT_GE(overlay->get<eng::UiRect>()->layer, eng::kAdOverlayLayer);
    EXPECT_EQ(overlay->get<eng::UiRect>()->size, eng::Vec2(0.0f)); // stretched over the screen
    eng::GameObject* title = w.h.scene().find("AdOverlay/AdCard/AdCardFill/AdTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->get<eng::Label>()->text, "NEON NIGHT");
    eng::GameObject* close = w.h.scene().find("AdOverlay/AdCloseButton");
    ASSERT_NE(close, nullptr);
    const eng::Vec2 size = close->get<eng::UiRect>()->size;
    EXPECT_GE(std::min(size.x, size.y), 72.0f) << "a thumb can hit it (about 11 mm on a 6.5 inch phone)";
    w.h.run(3);
    EXPECT_TRUE(overlay); // stays until the player closes it
    close->get<eng::Button>()->tap();
    // Closing takes effect in the next frame, not inside tap.
    w.h.run(1);
    EXPECT_FALSE(overlay);

    w.gads->RequestIntertisial(); // the next show takes the next creative
    w.h.run(1);
    w.gads->ShowIntertisial();
    // The house ads are taken in list order, one per show.
    EXPECT_EQ(w.h.scene().find("AdOverlay/AdCard/AdCardFill/AdTitle")->get<eng::Label>()->text, "THE THUNDERBOLT");
    EXPECT_EQ(w.ads.shows(), 2);
}

TEST(SimulatedInterstitials, TheOverlayWaitsItsDelayAndASceneLoadDropsIt) {
    Headless h;
    eng::SimulatedInterstitials ads(h.engine, {.loadSeconds = 0.0f, .showDelaySeconds = 1.0f});
    h.load([](eng::Scene&) {});
    for (bool loadBetween : {false, true}) {
        auto ad = ads.create("unit");
        ad->load();
        ad->show();
        // The count runs on across both passes, hence 1 and then 2, and it rises at show, before
        // the delay has passed.
        EXPECT_EQ(ads.shows(), loadBetween ? 2 : 1) << "counted when shown";
        // 30 frames stay below the one second delay; the 40 after them bring the total to about
        // 1.17 s, past it.
        h.run(30); // half a second
        EXPECT_FALSE(ads.overlay());
        // Comes while the overlay is still pending, so the overlay must not turn up in the newly
        // loaded scene.
        if (loadBetween) h.engine.loadSceneNow(0);
        h.run(40);
        EXPECT_EQ(static_cast<bool>(ads.overlay()), !loadBetween);
        // Clears the first pass's overlay, and the frame after it completes the removal, so the
        // second pass starts without one.
        if (ads.overlay()) h.scene().destroy(*ads.overlay());
        h.run(1);
    }
}

TEST(SimulatedInterstitials, WithNoFillNothingEverLoads) {
    Headless h;
    eng::DeviceConfig config;
    // The callback receives lines the parser objects to, so any call to it fails the test.
    eng::parseDeviceConfig("interstitial_load_seconds = 0\ninterstitial_no_fill = true\n", "test", config,
                           [](std::string_view line) { ADD_FAILURE() << line; });
    ASSERT_TRUE(config.interstitialNoFill);
    {
        eng::DeviceServices services(h.engine, config, /*headless=*/false);
        game::GAds* gads = nullptr;
        h.load([&](eng::Scene& s) { gads = &s.create("Rider").add<game::GAds>(); });
        // Two seconds with a loading time of zero: the ad stays unloaded because of the no-fill
        // setting, not for want of time.
        h.run(120);
        ASSERT_TRUE(gads->interstitial);
        EXPECT_FALSE(gads->interstitial->isLoaded());
        gads->ShowAd();
        h.run(120);
        EXPECT_EQ(services.interstitials.shows(), 0);
        EXPECT_FALSE(services.interstitials.overlay());
        h.engine.setAdServices(nullptr, nullptr);
    }
    eng::setDeviceConfig({});
}

TEST(SimulatedInterstitials, AfterAShowNoAdFillsUntilTheIntervalOfPlayHasPassed) {
    Headless h;
    eng::SimulatedInterstitials ads(h.engine,
                                    {.loadSeconds = 1.0f, .showDelaySeconds = 0.5f, .minIntervalSeconds = 10.0f});
    h.load([](eng::Scene&) {});
    auto first = ads.create("unit");
    first->load();
    h.run(61);
    ASSERT_TRUE(first->isLoaded()) << "no cap before the first show";
    first->show();
    auto next = ads.create("unit");
    next->load();
    // Twenty seconds is twice the interval, yet the full 10 s must remain: neither the half second
    // before the overlay nor the time it is up counts down the cap.
    h.run(20 * 60); // the overlay goes up and stays: that is not play
    ASSERT_TRUE(ads.overlay());
    EXPECT_FALSE(next->isLoaded());
    EXPECT_FLOAT_EQ(ads.capSecondsLeft(), 10.0f);
    h.scene().destroy(*ads.overlay()); // the player closes it
    // One frame for the overlay to go, then 540 frames, or nine of the ten seconds.
    h.run(1 + 9 * 60);
    EXPECT_FALSE(next->isLoaded()) << "nine seconds of play";
    auto late = ads.create("unit"); // asked for during the cap: it waits for it too
    late->load();
    // Just over one second more, which completes the ten seconds for the first ad and also the
    // late ad's own loading time.
    h.run(61);
    EXPECT_TRUE(next->isLoaded());
    EXPECT_TRUE(late->isLoaded());
    // The cap applies to ads already filled, so showing one makes the other report not loaded
    // again.
    next->show();
    EXPECT_FALSE(late->isLoaded()) << "an ad filled earlier waits out the new cap";
}

/// The ad settings shipped with the game.
eng::DeviceConfig shippedConfig() {
    eng::DeviceConfig config;
    // Joined to the macro as adjacent string literals, so NITRO_SOURCE_DIR must be a quoted
    // literal.
    EXPECT_TRUE(eng::applyDeviceConfigFile(NITRO_SOURCE_DIR "/config/nitrorider.conf", config,
                                           [](std::string_view line) { ADD_FAILURE() << line; }));
    return config;
}

TEST(SimulatedInterstitials, TenShortRunsInFiveMinutesShowAtMostThreeAds) {
    const eng::DeviceConfig config = shippedConfig();
    EXPECT_GE(config.interstitialMinIntervalSeconds, 90.0f) << "about two minutes";
    eng::MemoryStore store;
    store.setInt(game::keys::kBegin1, 1); // past the tutorial
    eng::Engine engine(store, 3);
    engine.log().setSink({});
    {
        eng::DeviceServices services(engine, config, /*headless=*/true);
        game::registerGameScenes(engine);
        ASSERT_TRUE(engine.loadSceneNow(7));
        constexpr float kFrame = 1.0f / 60.0f;
        // Frames are counted both while riding and while waiting for the button, so the five
        // minute limit covers the whole session.
        int frames = 0, runs = 0;
        auto run = [&](float seconds) {
            for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i, ++frames) engine.frame(kFrame);
        };
        // Ten runs of 20 s each, ended by a crash, then RIDE AGAIN as soon as it can be pressed.
        while (runs < 10) {
            run(20.0f);
            // Looked up anew for each run, because restarting loads a new scene and the old rider
            // goes with it.
            auto* rider = engine.scene()->findWithTag("Player")->get<game::MoveMentEndless>();
            ASSERT_NE(rider, nullptr);
            // Nobody steers, so the rider may have crashed already; ending the run a second time
            // would distort the number of ads.
            if (!rider->isdead) rider->DeadActions();
            ++runs;
            // Waits at most 1800 frames, or 30 s, for the button to exist and accept a press. It
            // is tried before each frame, so the restart comes as early as possible.
            for (int i = 0; i < 60 * 30; ++i, ++frames) {
                eng::GameObject* o = engine.scene()->find("RestartButton");
                eng::Button* b = o ? o->get<eng::Button>() : nullptr;
                if (b && b->accepting()) {
                    b->tap();
                    break;
                }
                engine.frame(kFrame);
            }
            run(2 * kFrame); // the new run's scene
        }
        // 18000 frames. The ten runs take about 12000 of them, which leaves some ten seconds for
        // each crash and restart.
        EXPECT_LE(frames, 5 * 60 * 60) << "the session lasts at most five minutes";
        EXPECT_LE(services.interstitials.shows(), 3);
        // The lower bound keeps the test from passing when ads have stopped showing altogether.
        EXPECT_GE(services.interstitials.shows(), 2) << "ads still show, with room between them";
        engine.setAdServices(nullptr, nullptr);
    }
    eng::setDeviceConfig({});
}

// Half a second of loading and two seconds of playing. Results are collected in the order the
// callbacks arrive, so a test can tell from the size whether one has come yet.
struct VideoWorld {
    Headless h;
    eng::SimulatedRewardedVideo videos;
    std::vector<eng::VideoResult> results;
    explicit VideoWorld(bool headless = false) : videos(h.engine, {0.5f, 2.0f, headless}) {
        h.load([](eng::Scene&) {});
    }
    // The callback keeps a pointer to this world, so the world must stay where it is until the
    // result arrives.
    void show() {
        videos.show("rewardedVideo", [this](eng::VideoResult r) { results.push_back(r); });
    }
};

TEST(SimulatedRewardedVideo, FailsUntilReadyThenFinishesAfterTheCountdown) {
    VideoWorld w;
    EXPECT_FALSE(w.videos.isReady("rewardedVideo"));
    // Nothing is ready yet, so the failure is reported during the call itself, without a frame in
    // between.
    w.show();
    ASSERT_EQ(w.results.size(), 1u);
    EXPECT_EQ(w.results[0], eng::VideoResult::Failed);

    w.h.run(31);
    ASSERT_TRUE(w.videos.isReady("rewardedVideo"));
    w.show();
    ASSERT_TRUE(w.videos.overlay());
    EXPECT_NE(w.h.scene().find("VideoOverlay/VideoSkipButton"), nullptr);
    EXPECT_FALSE(w.videos.isReady("rewardedVideo"));
    // 1.5 s of the two have passed. The remaining half second is rounded up in the label, so it
    // reads 1 s.
    w.h.run(90);
    const auto* countdown = w.h.scene().find("VideoOverlay/VideoCountdown")->get<eng::Label>();
    EXPECT_EQ(countdown->text, "Reward in 1 s");
    EXPECT_EQ(w.results.size(), 1u);
    // Brings the playing time to 121 frames, just past two seconds, when the reward is given.
    w.h.run(31);
    ASSERT_EQ(w.results.size(), 2u);
    EXPECT_EQ(w.results[1], eng::VideoResult::Finished);
    EXPECT_FALSE(w.videos.overlay());
    EXPECT_FALSE(w.videos.isReady("rewardedVideo")); // the next one loads again
}

TEST(SimulatedRewardedVideo, SkipForcedResultsAndHeadless) {
    VideoWorld w;
    w.h.run(31);
    w.show();
    w.h.scene().find("VideoOverlay/VideoSkipButton")->get<eng::Button>()->tap();
    w.h.run(1);
    ASSERT_EQ(w.results.size(), 1u);
    EXPECT_EQ(w.results[0], eng::VideoResult::Skipped);

    // No frames run between these shows, so no new video has had time to load: a forced result is
    // delivered at once and does not depend on readiness.
    for (auto forced : {eng::VideoResult::Finished, eng::VideoResult::Skipped, eng::VideoResult::Failed}) {
        w.videos.forceNextResult(forced);
        w.show();
        EXPECT_EQ(w.results.back(), forced);
    }

    // Without a display there is no overlay to wait for, so a ready video finishes inside show.
    VideoWorld headless(true);
    headless.h.run(31);
    headless.show();
    ASSERT_EQ(headless.results.size(), 1u);
    EXPECT_EQ(headless.results[0], eng::VideoResult::Finished);
    EXPECT_FALSE(headless.videos.overlay());
}

} // namespace
