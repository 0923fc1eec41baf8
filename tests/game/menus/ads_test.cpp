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
#include "game/menus/GAds.h"
#include "tests/support/Headless.h"

namespace {

using testing_support::Headless;

// Drives GAds and the simulated ad backends through a headless engine and checks counters, results
// and the overlay objects they build. AdsWorld and VideoWorld each own an engine and a backend
// built from it, so the engine is declared first and destroyed last. Time moves on by run(n), n
// frames of 1/60 s unless told otherwise, which is why frame counts sit just under or just over a
// load or play time. An interstitial backend has to be registered before the scene that uses it is
// loaded. Tests that build DeviceServices detach it and reset the configuration before they end.
struct AdsWorld {
    Headless h;
    eng::SimulatedInterstitials ads;
    game::GAds* gads = nullptr;
    eng::UiScaler* canvas = nullptr;

    explicit AdsWorld(float loadSeconds, int screenHeight = 720, bool headless = true)
        : ads(h.engine, {loadSeconds, headless}) {
        // Registered before the load, so that GAds already has a backend when it makes its first
        // request.
        h.engine.setAdServices(&ads, nullptr);
        h.engine.screen().height = screenHeight;
        h.load([&](eng::Scene& s) {
            eng::GameObject& rider = s.create("Rider");
            gads = &rider.add<game::GAds>();
            // Set while the scene is built, before the first frame, because by the end of that
            // frame GAds has created an ad for this unit.
            gads->MyAppId = "unit-a";
            canvas = &s.create("Canvas").add<eng::UiScaler>();
            gads->TheCanvas = eng::Ref<eng::UiScaler>(canvas);
        });
    }
};

TEST(GAds, ScalesTheInterfaceToTheScreenHeight) {
    // The factor is the height divided by 450: 1080 / 450 = 2.4, 450 / 450 = 1 and 720 / 450 =
    // 1.6.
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
    // Created ads are counted through the test: one at start, then one for each of the three
    // ShowAd calls, whether or not that call had a loaded ad to show. That gives the 4 at the end.
    EXPECT_EQ(w.ads.created(), 1);
    EXPECT_FALSE(w.gads->interstitial->isLoaded());
    w.gads->ShowAd(); // still loading: nothing shown, a new ad takes its place
    EXPECT_EQ(w.ads.shows(), 0);
    EXPECT_EQ(w.ads.created(), 2);

    w.h.engine.time().timeScale = 0.4f; // loading counts real time
    // 59 frames are 0.983 s, just short of the 1 s load time; two more make 1.017 s. On the scaled
    // clock 61 frames would be only 0.41 s and the ad would still be loading.
    w.h.run(59);
    EXPECT_FALSE(w.gads->interstitial->isLoaded());
    w.h.run(2);
    EXPECT_TRUE(w.gads->interstitial->isLoaded());
    w.gads->ShowAd();
    EXPECT_EQ(w.ads.shows(), 1);
    EXPECT_EQ(w.ads.shownUnits().at(0), "unit-a");
    w.gads->ShowAd(); // in quick succession: the new ad is still loading
    EXPECT_EQ(w.ads.shows(), 1);
    EXPECT_EQ(w.ads.created(), 4);
}

TEST(GAds, WithoutAnAdBackendNothingHappens) {
    Headless h;
    game::GAds* gads = nullptr;
    h.load([&](eng::Scene& s) { gads = &s.create("Rider").add<game::GAds>(); });
    gads->MyAppId = "x";
    // With no backend registered, both the start and ShowAd have to cope with a missing service;
    // the interstitial pointer stays null.
    h.run(1);
    gads->ShowAd();
    EXPECT_EQ(gads->interstitial, nullptr);
}

TEST(GAds, AdUnitAndTimingsComeFromTheDeviceConfiguration) {
    Headless h;
    eng::DeviceConfig config;
    config.interstitialAdUnit = "configured-unit";
    // A load time of 0 has the ad ready after the single frame below, so ShowAd can show it at
    // once.
    config.interstitialLoadSeconds = 0.0f;
    config.forceOffline = true;
    {
        eng::DeviceServices services(h.engine, config, /*headless=*/true);
        EXPECT_FALSE(h.engine.reachability().online());
        game::GAds* gads = nullptr;
        // MyAppId is left unset here, so the unit checked below has to come from the
        // configuration.
        h.load([&](eng::Scene& s) { gads = &s.create("Rider").add<game::GAds>(); });
        h.run(1);
        EXPECT_EQ(gads->MyAppId, "configured-unit");
        gads->ShowAd();
        EXPECT_EQ(services.interstitials.shownUnits(), std::vector<std::string>{"configured-unit"});
        // The engine outlives the services, which are destroyed at the end of this block, so its
        // pointers to them are dropped first.
        h.engine.setAdServices(nullptr, nullptr);
    }
    // This configuration belongs to no engine; it goes back to its defaults so that later tests in
    // the process do not inherit this one.
    eng::setDeviceConfig({});
}

TEST(SimulatedInterstitials, ShownAdIsAHouseAdThatCoversTheScreenUntilClosed) {
    // Not headless, because the overlay objects examined below are not built in headless mode.
    AdsWorld w(0.0f, 720, /*headless=*/false);
    w.ads.setHouseAds({{"NEON NIGHT", "city lights"}, {"THE THUNDERBOLT", "in the shop"}});
    w.h.run(1);
    ASSERT_TRUE(w.gads->interstitial->isLoaded());
    // Shows without requesting a successor, unlike ShowAd. That keeps the used ad in place for the
    // next check and makes the explicit request further down necessary.
    w.gads->ShowIntertisial();
    EXPECT_FALSE(w.gads->interstitial->isLoaded()); // shown at most once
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
    w.h.run(1);
    EXPECT_FALSE(overlay);

    w.gads->RequestIntertisial(); // the next show takes the next creative
    w.h.run(1);
    w.gads->ShowIntertisial();
    EXPECT_EQ(w.h.scene().find("AdOverlay/AdCard/AdCardFill/AdTitle")->get<eng::Label>()->text, "THE THUNDERBOLT");
    EXPECT_EQ(w.ads.shows(), 2);
}

TEST(SimulatedInterstitials, TheOverlayWaitsItsDelayAndASceneLoadDropsIt) {
    Headless h;
    // The delay runs from show() to the overlay's appearance; the show itself is counted straight
    // away.
    eng::SimulatedInterstitials ads(h.engine, {.loadSeconds = 0.0f, .showDelaySeconds = 1.0f});
    h.load([](eng::Scene&) {});
    // The first pass lets the overlay appear after its delay, the second loads a scene while it is
    // still pending.
    for (bool loadBetween : {false, true}) {
        auto ad = ads.create("unit");
        ad->load();
        // No frame runs between load() and show(): with a load time of 0 the ad can be shown
        // immediately.
        ad->show();
        EXPECT_EQ(ads.shows(), loadBetween ? 2 : 1) << "counted when shown";
        h.run(30); // half a second
        EXPECT_FALSE(ads.overlay());
        if (loadBetween) h.engine.loadSceneNow(0);
        // 30 + 40 frames are 1.17 s, past the 1 s delay, so a missing overlay in the second pass
        // is due to the scene load and not to waiting too briefly.
        h.run(40);
        EXPECT_EQ(static_cast<bool>(ads.overlay()), !loadBetween);
        // Removes the first pass's overlay, which would otherwise still be there when the second
        // pass expects none.
        if (ads.overlay()) h.scene().destroy(*ads.overlay());
        h.run(1);
    }
}

TEST(SimulatedInterstitials, WithNoFillNothingEverLoads) {
    Headless h;
    eng::DeviceConfig config;
    // The callback turns a warning from the parser into a test failure, so a misspelt key cannot
    // pass unnoticed.
    eng::parseDeviceConfig("interstitial_load_seconds = 0\ninterstitial_no_fill = true\n", "test", config,
                           [](std::string_view line) { ADD_FAILURE() << line; });
    ASSERT_TRUE(config.interstitialNoFill);
    {
        eng::DeviceServices services(h.engine, config, /*headless=*/false);
        game::GAds* gads = nullptr;
        h.load([&](eng::Scene& s) { gads = &s.create("Rider").add<game::GAds>(); });
        h.run(120);
        ASSERT_TRUE(gads->interstitial);
        EXPECT_FALSE(gads->interstitial->isLoaded());
        gads->ShowAd();
        // ShowAd put a new ad in place of the first; two more seconds give that one its chance to
        // load too.
        h.run(120);
        EXPECT_EQ(services.interstitials.shows(), 0);
        EXPECT_FALSE(services.interstitials.overlay());
        h.engine.setAdServices(nullptr, nullptr);
    }
    eng::setDeviceConfig({});
}

struct VideoWorld {
    Headless h;
    eng::SimulatedRewardedVideo videos;
    std::vector<eng::VideoResult> results;
    // Videos load for 0.5 s and play for 2 s.
    explicit VideoWorld(bool headless = false) : videos(h.engine, {0.5f, 2.0f, headless}) {
        h.load([](eng::Scene&) {});
    }
    void show() {
        // The callback keeps a pointer to this VideoWorld, so the object must stay where it is
        // until a pending video has reported.
        videos.show("rewardedVideo", [this](eng::VideoResult r) { results.push_back(r); });
    }
};

TEST(SimulatedRewardedVideo, FailsUntilReadyThenFinishesAfterTheCountdown) {
    VideoWorld w;
    EXPECT_FALSE(w.videos.isReady("rewardedVideo"));
    w.show();
    // The failure is reported inside show(), with no frame run.
    ASSERT_EQ(w.results.size(), 1u);
    EXPECT_EQ(w.results[0], eng::VideoResult::Failed);

    w.h.run(31);
    ASSERT_TRUE(w.videos.isReady("rewardedVideo"));
    w.show();
    ASSERT_TRUE(w.videos.overlay());
    EXPECT_NE(w.h.scene().find("VideoOverlay/VideoSkipButton"), nullptr);
    EXPECT_FALSE(w.videos.isReady("rewardedVideo"));
    // After 90 frames 0.5 s of the 2 s remain, and the countdown rounds up to 1. Another 31 frames
    // make 2.017 s and end the video.
    w.h.run(90);
    const auto* countdown = w.h.scene().find("VideoOverlay/VideoCountdown")->get<eng::Label>();
    EXPECT_EQ(countdown->text, "Reward in 1 s");
    EXPECT_EQ(w.results.size(), 1u);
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

    // Each forced result differs from the entry before it (Skipped from the tap, then Finished,
    // Skipped, Failed), so checking back() cannot pass on an old entry if a callback is missed. No
    // frame runs, so the result must arrive within show().
    for (auto forced : {eng::VideoResult::Finished, eng::VideoResult::Skipped, eng::VideoResult::Failed}) {
        w.videos.forceNextResult(forced);
        w.show();
        EXPECT_EQ(w.results.back(), forced);
    }

    VideoWorld headless(true);
    headless.h.run(31);
    // Headless mode has no countdown to wait for: once loaded, the video finishes inside show().
    headless.show();
    ASSERT_EQ(headless.results.size(), 1u);
    EXPECT_EQ(headless.results[0], eng::VideoResult::Finished);
    EXPECT_FALSE(headless.videos.overlay());
}

} // namespace
