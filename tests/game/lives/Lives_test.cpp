// Lives: the refill with time (GiveEnergy), the clamp, rewarded videos, the reward panel and
// buying a life (EnergyManager), alone and through the menu's buttons.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>

#include "engine/components/AudioSource.h"
#include "game/lives/EnergyManager.h"
#include "game/lives/GiveEnergy.h"
#include "game/lives/LivesControls.h"
#include "game/state/StoredKeys.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using namespace std::chrono_literals;
using menu_test::Menu;
using menu_test::ScriptedVideos;
using testing_support::Headless;
namespace keys = game::keys;

/// 12:00 UTC on 1 June 2026.
const eng::Clock::TimePoint kNoon = std::chrono::sys_days{std::chrono::year{2026} / 6 / 1} + 12h;

// A headless engine with the clock at noon and one GiveEnergy in its scene. No frame runs during
// construction, so a test can write the store or call lostLife() before the refill first looks at
// the count.
struct RefillWorld {
    Headless h;
    game::GiveEnergy* refill = nullptr;
    RefillWorld() {
        h.engine.clock().set(kNoon);
        h.load([this](eng::Scene& s) { refill = &s.create("Lives").add<game::GiveEnergy>(); });
    }
    // Reads the stored count, where an absent key gives 0; the component's own livesLeft is a
    // separate number that can differ from it.
    int lives() { return h.store.getInt(keys::kEnergy); }
    /// Runs one frame at `t` on the device clock.
    void frameAt(eng::Clock::TimePoint t) {
        // The clock moves before the frame runs, so the refill check in that frame already
        // measures up to `t`.
        h.engine.clock().set(t);
        h.run(1);
    }
    // Looks for the part of the refill's log line that does not depend on the numbers, so a false
    // result means no refill check has reported in this world so far.
    [[nodiscard]] bool logged() { return h.engine.log().contains("since lives dropped from full"); }
};

// lostLife() is not called here, so the time stamp keeps its default value. The time from there to
// noon covers the missing lives of every case, even the 15 missing from -5. The log then reports
// the count after the refill, with no reloads left over.
TEST(GiveEnergy, TheDefaultTimeStampRefillsAnyCountAtOnce) {
    for (int stored : {-5, 0, 3, 9}) {
        RefillWorld w;
        w.h.store.setInt(keys::kEnergy, stored);
        w.h.run(1);
        EXPECT_EQ(w.lives(), 10) << stored;
        EXPECT_TRUE(
            w.h.engine.log().contains(" since lives dropped from full (now 10). 0 reloads passed. Lives Left: 10"))
            << stored;
    }
    RefillWorld absent; // no key at all reads 0 and is written 10 in the same frame
    absent.h.run(1);
    EXPECT_EQ(absent.lives(), 10);
}

// The refill acts only below 10. Counts above it are left alone, since cutting them down is the
// work of EnergyManager's clamp, which is not in this world.
TEST(GiveEnergy, AFullCountDoesNothingAndLogsNothing) {
    for (int stored : {10, 12, INT_MAX}) {
        RefillWorld w;
        w.h.store.setInt(keys::kEnergy, stored);
        w.h.run(3);
        EXPECT_EQ(w.lives(), stored);
        EXPECT_FALSE(w.logged());
    }
}

// The refill is all or nothing: the store keeps its old count until stored lives plus whole
// intervals reach 10. With 6 stored, 19.99 s is 3.998 intervals, floored to 3, and 6 + 3 = 9
// writes nothing; at 20 s, 6 + 4 = 10 is written.
TEST(GiveEnergy, AfterALostLifeTheCountRefillsOnceEnoughIntervalsHavePassed) {
    struct Case {
        int stored;
        std::chrono::milliseconds refillAfter; // 5 s per missing life
    };
    for (const Case c : {Case{6, 20s}, Case{7, 15s}, Case{9, 5s}, Case{0, 50s}}) {
        RefillWorld w;
        // The stamp is needed first: with the default one, the first frame would refill at once.
        w.refill->lostLife(); // from full: stamps the current local time
        EXPECT_EQ(w.refill->livesLeft, 9);
        // The store is set by hand because lostLife() changes only the component, so each case can
        // pick its missing lives without moving the stamp.
        w.h.store.setInt(keys::kEnergy, c.stored);
        w.frameAt(kNoon);
        w.frameAt(kNoon + c.refillAfter - 10ms);
        EXPECT_EQ(w.lives(), c.stored) << "too early with " << c.stored;
        w.frameAt(kNoon + c.refillAfter);
        EXPECT_EQ(w.lives(), 10) << c.stored;
    }
}

// Further losses below full must not move the stamp, or every lost life would restart the wait for
// those already missing. The hour between the two calls would make a moved stamp show.
TEST(GiveEnergy, OnlyADropFromFullStampsTheTime) {
    RefillWorld w;
    w.refill->lostLife();
    const auto stamp = w.refill->lostLifeTimeStamp;
    w.h.engine.clock().set(kNoon + 1h);
    w.refill->lostLife(); // 9 -> 8: the stamp stays
    EXPECT_EQ(w.refill->livesLeft, 8);
    EXPECT_EQ(w.refill->lostLifeTimeStamp, stamp);
    EXPECT_FALSE(w.h.store.hasKey(keys::kEnergy)); // the store is not written
}

// Intervals are floored, not truncated towards zero. 12 s before the stamp is -12 / 5 = -2.4, so
// -3 intervals and 6 - 3 = 3 lives; truncation would give -2 and 4. The lower number is only
// reported, and the stored 6 stays.
TEST(GiveEnergy, AClockSetBackWaitsForWholeIntervalsAfterTheStamp) {
    RefillWorld w;
    w.refill->lostLife();
    w.h.store.setInt(keys::kEnergy, 6);
    w.frameAt(kNoon - 12s); // -2.4 intervals floor to -3
    EXPECT_EQ(w.refill->amountOfIntervalsPassed, -3);
    EXPECT_EQ(w.refill->getAmountOfLives(), 3);
    EXPECT_EQ(w.lives(), 6);
    EXPECT_TRUE(
        w.h.engine.log().contains("it's been -00:00:12 since lives dropped from full (now 6). -3 reloads passed. "
                                  "Lives Left: 3"));
    // 19 s is 3.8 intervals, floored to 3, which makes 9 and is still short of full; one second
    // later the fourth interval completes.
    w.frameAt(kNoon + 19s);
    EXPECT_EQ(w.lives(), 6);
    w.frameAt(kNoon + 20s);
    EXPECT_EQ(w.lives(), 10);
}

// Days appear only when there are some, and the fraction only when it is not zero, then with seven
// digits. One tick is 100 ns, so 26 h 3 min 4 s plus one tick gives 1 day, 2 hours and a last
// digit of 1. A negative span gets a single leading minus.
TEST(GiveEnergy, SpansAreWrittenAsDaysHoursMinutesSecondsAndFraction) {
    using T = game::GiveEnergy::Ticks;
    struct Case {
        T span;
        const char* text;
    };
    const Case cases[] = {{T{0}, "00:00:00"},
                          {std::chrono::duration_cast<T>(20s), "00:00:20"},
                          {std::chrono::duration_cast<T>(-12500ms), "-00:00:12.5000000"},
                          {std::chrono::duration_cast<T>(26h + 3min + 4s) + T{1}, "1.02:03:04.0000001"}};
    for (const Case& c : cases) EXPECT_EQ(game::GiveEnergy::spanText(c.span), c.text);
}

/// EnergyManager on its own, with the no-video message, the reward panel and the sound.
struct LivesWorld {
    Headless h;
    ScriptedVideos videos;
    game::EnergyManager* lives = nullptr;
    eng::GameObject* noAd = nullptr;
    eng::GameObject* panel = nullptr;
    eng::AudioSource* sound = nullptr;
    // Passing false leaves the engine with no video service at all, which the manager must treat
    // like a service with no video ready.
    explicit LivesWorld(bool withService = true) {
        // The service is registered before the scene loads, so it is in place when the manager is
        // created.
        if (withService) h.engine.setAdServices(nullptr, &videos);
        h.load([this](eng::Scene& s) {
            lives = &s.create("Lives").add<game::EnergyManager>();
            noAd = &s.create("NoAd");
            panel = &s.create("RewardPanel");
            sound = &s.create("PowerUp").add<eng::AudioSource>();
            // Both start hidden, so finding either one active later proves that the manager showed
            // it.
            noAd->setActive(false);
            panel->setActive(false);
            lives->NoAd = noAd;
            lives->adShowed = panel;
            lives->PowerUpSound = sound;
        });
        // One frame passes before a test calls the manager. The store is still empty then, so the
        // clamp writes nothing.
        h.run(1);
    }
    int energy() { return h.store.getInt(keys::kEnergy); }
    int coins() { return h.store.getInt(keys::kTotalCoins); }
};

// The clamp runs during a frame and works at both ends, so the count is wrong only until the next
// frame after a write. The INT_MIN and INT_MAX cases check that the extremes come back into range
// too.
TEST(EnergyManager, TheClampKeepsTheCountWithinZeroToTen) {
    struct Case {
        int stored, after;
    };
    for (const Case c : {Case{12, 10}, Case{10, 10}, Case{INT_MAX, 10}, Case{-3, 0}, Case{INT_MIN, 0}, Case{5, 5}}) {
        LivesWorld w;
        w.h.store.setInt(keys::kEnergy, c.stored);
        w.h.run(1);
        EXPECT_EQ(w.energy(), c.after) << c.stored;
    }
    LivesWorld absent;
    absent.h.run(1);
    EXPECT_FALSE(absent.h.store.hasKey(keys::kEnergy)); // absent reads 0: nothing to clamp
}

// Covers both ways to have no video: a service that is not ready and no service at all. At 60
// frames a second, 119 frames are about 1.98 s and the message still shows; 121 frames are about
// 2.02 s and it is gone.
TEST(EnergyManager, NoReadyVideoShowsTheMessageForTwoSeconds) {
    for (bool service : {true, false}) {
        LivesWorld w(service);
        w.videos.ready = false;
        w.lives->ShowAd();
        EXPECT_TRUE(w.videos.placements.empty());
        EXPECT_TRUE(w.noAd->activeSelf()) << service;
        w.h.run(119);
        EXPECT_TRUE(w.noAd->activeSelf());
        w.h.run(2);
        EXPECT_FALSE(w.noAd->activeSelf());
        EXPECT_FALSE(w.panel->activeSelf());
    }
}

// Only a finished video grants lives, and it adds 5 without looking at the limit: 8 + 5 = 13 in
// the store at once, then 10 after the next frame's clamp. A failed video shows the same message
// as no video, while a skipped one shows nothing.
TEST(EnergyManager, VideoOutcomes) {
    struct Case {
        eng::VideoResult result;
        const char* line;
        bool noAd, panel;
        int energyAtOnce;
    };
    const Case cases[] = {
        {eng::VideoResult::Failed, "The ad failed to be shown.", true, false, 8},
        {eng::VideoResult::Skipped, "The ad was skipped before reaching the end.", false, false, 8},
        {eng::VideoResult::Finished, "The ad was successfully shown.", false, true, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        LivesWorld w;
        w.h.store.setInt(keys::kEnergy, 8);
        // With an outcome set, the scripted service calls back inside show(), so the results can
        // be checked before any frame runs.
        w.videos.outcome = c.result;
        w.lives->ShowRewardedAd();
        EXPECT_EQ(w.videos.placements, std::vector<std::string>{"rewardedVideo"});
        EXPECT_TRUE(w.h.engine.log().contains(c.line));
        EXPECT_EQ(w.noAd->activeSelf(), c.noAd);
        EXPECT_EQ(w.panel->activeSelf(), c.panel);
        EXPECT_EQ(w.energy(), c.energyAtOnce);
        w.h.run(1);
        EXPECT_EQ(w.energy(), c.energyAtOnce > 10 ? 10 : c.energyAtOnce);
        EXPECT_EQ(w.coins(), 0); // the bonus waits for the collect button
    }
}

// The coins are paid by collectReward(), not by the video, so closing the panel through CancelAd()
// gives up the bonus and stays silent. Collecting adds 100, here 50 + 100 = 150, and plays the
// sound once.
TEST(EnergyManager, CollectPaysTheBonusAndCancelDoesNot) {
    LivesWorld w;
    w.lives->ShowAd();
    ASSERT_TRUE(w.panel->activeSelf());
    w.lives->CancelAd();
    EXPECT_FALSE(w.panel->activeSelf());
    EXPECT_EQ(w.coins(), 0);
    EXPECT_EQ(w.sound->playSerial(), 0u);

    w.lives->ShowAd();
    w.h.store.setInt(keys::kTotalCoins, 50);
    w.lives->collectReward();
    EXPECT_FALSE(w.panel->activeSelf());
    EXPECT_EQ(w.coins(), 150);
    EXPECT_EQ(w.sound->playSerial(), 1u);

    // The bonus stops at the largest purse instead of wrapping.
    w.h.store.setInt(keys::kTotalCoins, INT_MAX - 30);
    // The panel is already closed here, and collectReward() still pays: it does not check that the
    // panel is open.
    w.lives->collectReward();
    EXPECT_EQ(w.coins(), INT_MAX);
}

// A life costs 300 coins and is sold only below 10 lives; otherwise both numbers stay as they
// were. No frame runs after the store is set, so the clamp does not interfere and -2 becomes -1
// rather than 0.
TEST(EnergyManager, BuyingALife) {
    struct Case {
        int coins, lives;
        int coinsAfter, livesAfter;
    };
    const Case cases[] = {{300, 9, 0, 10}, {299, 9, 299, 9}, {300, 10, 300, 10}, {1000, 5, 700, 6}, {300, -2, 0, -1}};
    for (const Case& c : cases) {
        LivesWorld w;
        w.h.store.setInt(keys::kTotalCoins, c.coins);
        w.h.store.setInt(keys::kEnergy, c.lives);
        w.lives->BuyTheEnergy();
        EXPECT_EQ(w.coins(), c.coinsAfter) << c.coins << " coins, " << c.lives << " lives";
        EXPECT_EQ(w.energy(), c.livesAfter) << c.coins << " coins, " << c.lives << " lives";
        EXPECT_EQ(w.sound->playSerial(), 0u);
    }
}

// Loading another scene destroys the manager while the service still holds its callback. The late
// result must neither touch the destroyed object nor pay: a grant would have made the count 4 + 5
// = 9.
TEST(EnergyManager, AResultArrivingAfterTheSceneIsGoneIsDropped) {
    LivesWorld w;
    w.videos.outcome.reset(); // the video is still playing
    w.h.store.setInt(keys::kEnergy, 4);
    w.lives->ShowAd();
    w.h.engine.registerScene(3, "elsewhere", [](eng::Scene&) {});
    ASSERT_TRUE(w.h.engine.loadSceneNow(3));
    w.videos.deliver(eng::VideoResult::Finished);
    EXPECT_EQ(w.energy(), 4);
}

TEST(LivesInTheMenu, AtFullLivesBothButtonsAreGreyedAndSaySoTheVideoStillPaysWhenShown) {
    Menu m([](eng::MemoryStore& s) {
        s.setInt(keys::kBegin, 2);
        s.setInt(keys::kEnergy, 10);
        s.setInt(keys::kTotalCoins, 700);
    });
    m.h.run(1);
    EXPECT_EQ(m.text("LivesText"), "10 / 10");
    EXPECT_EQ(m.text("LivesReason"), "LIVES FULL");
    // 700 coins would cover the price of 300, so the unchanged purse shows that the full count
    // alone blocks the purchase.
    m.tap("BuyLife");
    m.tap("WatchVideo");
    EXPECT_EQ(m.h.store.getInt(keys::kTotalCoins), 700);
    EXPECT_TRUE(m.videos.placements.empty()) << "no video plays for lives that would be lost";

    // The video operation behind the button is unchanged: no video ready, then one.
    auto& lives = *menu_test::object(m.scene(), "Lives").get<game::EnergyManager>();
    // Calling ShowAd() directly goes past the greyed button, which is the only thing that stops a
    // video at full lives.
    m.videos.ready = false;
    lives.ShowAd();
    EXPECT_TRUE(m.shown("NoAd"));
    m.videos.ready = true;
    lives.ShowAd();
    EXPECT_TRUE(m.shown("RewardPanel"));
    // The finished video took the count to 15, and this frame clamps it back to 10.
    m.h.run(1);
    EXPECT_EQ(m.h.store.getInt(keys::kEnergy), 10);
    m.tap("CollectButton");
    EXPECT_FALSE(m.shown("RewardPanel"));
    // The purse label is refreshed by a frame, so it shows 700 + 100 = 800 only after this one.
    m.h.run(1);
    EXPECT_EQ(m.text("CoinsText"), "800");
    lives.ShowAd();
    m.tap("CancelReward");
    EXPECT_FALSE(m.shown("RewardPanel"));
    EXPECT_EQ(m.h.store.getInt(keys::kTotalCoins), 800);
}

// The hint object and the card inside it are checked separately, because only the card depends on
// the lives count.
TEST(LivesInTheMenu, TheArenaTabOffersNoVideoLivesAtFullLives) {
    Menu m;
    m.h.run(1);
    m.tap("TabMultiplayer");
    m.h.run(1);
    EXPECT_TRUE(m.shown("AdHint")) << "the tab's 3 s hint still runs";
    EXPECT_FALSE(menu_test::object(m.scene(), "AdHintCard").activeInHierarchy()) << "but offers nothing at 10 / 10";
}

// Full lives take precedence over the price as the reason, and they grey both buttons. The video
// button ignores coins, so with 299 coins it still works while buying does not. A count of 12 is
// shown as it is, because no clamp runs in this scene.
TEST(LivesControls, EachButtonWorksOrIsGreyedWithTheReason) {
    const struct {
        int lives, coins;
        bool buy, video;
        const char* reason;
    } cases[] = {
        {10, 5000, false, false, "LIVES FULL"},  {9, 300, true, true, ""},
        {9, 299, false, true, "NEED 300 COINS"}, {0, 0, false, true, "NEED 300 COINS"},
        {12, 900, false, false, "LIVES FULL"},
    };
    for (const auto& c : cases) {
        testing_support::Headless h;
        game::LivesControls* look = nullptr;
        eng::Button *buy = nullptr, *video = nullptr;
        eng::Label *reason = nullptr, *count = nullptr;
        h.load([&](eng::Scene& s) {
            eng::GameObject& o = s.create("Lives");
            buy = &s.create("Buy", &o).add<eng::Button>();
            video = &s.create("Video", &o).add<eng::Button>();
            reason = &s.create("Reason", &o).add<eng::Label>();
            count = &s.create("Count", &o).add<eng::Label>();
            look = &o.add<game::LivesControls>();
            look->buy = buy;
            look->video = video;
            look->reason = reason;
            look->count = count;
            look->countPrefix = "LIVES ";
        });
        // The store is written after loading but before the frame, which is when the controls read
        // it.
        h.store.setInt(keys::kEnergy, c.lives);
        h.store.setInt(keys::kTotalCoins, c.coins);
        h.run(1);
        SCOPED_TRACE(std::to_string(c.lives) + " lives, " + std::to_string(c.coins) + " coins");
        EXPECT_EQ(buy->interactable, c.buy);
        EXPECT_EQ(video->interactable, c.video);
        EXPECT_EQ(reason->text, c.reason);
        EXPECT_EQ(count->text, "LIVES " + std::to_string(c.lives) + " / 10");
    }
}

} // namespace
