// The rate prompt: its launch counter over many starts, offline starts, the two buttons and
// a malformed counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/ads/ShowAd.h"
#include "tests/support/Headless.h"

namespace {

// Replays application starts by loading the same scene repeatedly over one store, so the launch
// counter carries on as it would between real launches. Each start runs a single frame, after
// which the tests read the prompt's visibility and the stored counter, or press a button through
// the ShowAd component. Reachability and the browser are replaced by fakes, so offline starts can
// be set and opened pages recorded. The rater pointer is renewed by each load and is not valid
// before the first start.
struct PromptWorld {
    testing_support::Headless h;
    eng::FixedReachability network{true};
    eng::RecordingUrlOpener browser;
    game::ShowAd* rater = nullptr;

    PromptWorld() {
        h.engine.setReachability(network);
        h.engine.setUrlOpener(browser);
        h.engine.registerScene(0, "menu", [this](eng::Scene& s) {
            eng::GameObject& canvas = s.create("Canvas");
            s.create("TheAd", &canvas);
            rater = &s.create("Rater").add<game::ShowAd>();
            rater->TheURl = "https://example.org/store/nitrorider";
        });
    }
    /// Loads the scene again (one more start) and runs its first frame; true when the
    /// prompt shows.
    bool start() {
        h.engine.loadSceneNow(0);
        h.run(1);
        // The prompt is normally hidden, and the search has to include hidden objects to find it
        // then.
        return h.scene().findIncludingHidden("Canvas/TheAd")->activeSelf();
    }
    std::string counter() { return h.store.getString("CounterRater1"); }
};

TEST(RatePrompt, CounterOverStartsWithTheDefaults) {
    PromptWorld w;
    const struct {
        std::string after;
        // The counter falls to 1 and stays there. The start that brings it to 1 shows nothing; the
        // prompt comes on the next one and on each start after that, as long as no button is
        // pressed.
        bool prompt;
    } starts[] = {{"2", false}, {"1", false}, {"1", true}, {"1", true}, {"1", true}};
    for (std::size_t i = 0; i < std::size(starts); ++i) {
        EXPECT_EQ(w.start(), starts[i].prompt) << "start " << i + 1;
        EXPECT_EQ(w.counter(), starts[i].after) << "start " << i + 1;
    }
    EXPECT_EQ(w.h.store.getString("FirstTimeRater1"), "no");
}

TEST(RatePrompt, OfflineDoesNotConsumeTheDuePrompt) {
    PromptWorld w;
    w.start();
    w.start();
    // The third start is the one that would show the prompt; offline it is held back with the
    // counter still at 1, so it is due again once the network returns.
    w.network.set(false);
    EXPECT_FALSE(w.start());
    EXPECT_EQ(w.counter(), "1");
    w.network.set(true);
    EXPECT_TRUE(w.start());
}

TEST(RatePrompt, RemindLaterCountsFiveStartsAgain) {
    PromptWorld w;
    for (int i = 0; i < 3; ++i) w.start();
    w.rater->btnRatingRemindMeLater();
    EXPECT_EQ(w.counter(), "5");
    EXPECT_FALSE(w.rater->raterObj->activeSelf());
    // From 5, four starts count down without a prompt and the fifth shows it.
    for (const char* expected : {"4", "3", "2", "1"}) {
        EXPECT_FALSE(w.start());
        EXPECT_EQ(w.counter(), expected);
    }
    EXPECT_TRUE(w.start());
    EXPECT_TRUE(w.browser.opened.empty());
}

TEST(RatePrompt, RateItOpensTheStorePageAndWaitsLong) {
    PromptWorld w;
    for (int i = 0; i < 3; ++i) w.start();
    w.rater->btnRatingRateIt();
    EXPECT_EQ(w.counter(), "100000");
    ASSERT_EQ(w.browser.opened.size(), 1u);
    EXPECT_EQ(w.browser.opened[0], "https://example.org/store/nitrorider");
    EXPECT_EQ(w.rater->getRateURL(), w.browser.opened[0]);
    EXPECT_FALSE(w.rater->raterObj->activeSelf());
    // The large counter goes down like any other, so the prompt is postponed rather than switched
    // off.
    EXPECT_FALSE(w.start());
    EXPECT_EQ(w.counter(), "99999");
}

TEST(RatePrompt, MalformedCounterShowsNothingAndWritesNothing) {
    // The whole text has to be a number that fits: digits followed by a letter, a leading space
    // and a value too large for an integer are all refused.
    for (const char* bad : {"abc", "", "3x", " 2", "99999999999999999999"}) {
        PromptWorld w;
        // Marks the first start as already done, so the stored counter is read instead of being
        // replaced by the default.
        w.h.store.setString("FirstTimeRater1", "no");
        w.h.store.setString("CounterRater1", bad);
        for (int i = 0; i < 2; ++i) {
            EXPECT_FALSE(w.start()) << '"' << bad << '"';
            EXPECT_EQ(w.counter(), bad);
        }
    }
}

} // namespace
