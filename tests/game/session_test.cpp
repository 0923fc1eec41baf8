// The player's whole loop, headless, through the on-screen buttons only: first launch, an
// endless run until a crash, the coins banked, a bike bought and selected in the shop, and
// a relaunch on the same save file with the purchase still owned and selected. And a level
// race won from the menu: the next level unlocked and its reward paid once, across launches.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/components/Button.h"
#include "engine/components/Label.h"
#include "engine/components/Slider.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceServices.h"
#include "engine/store/SqliteStore.h"
#include "game/autopilot/ArenaAutopilot.h"
#include "game/autopilot/EndlessAutopilot.h"
#include "game/duel/DuelMov.h"
#include "game/duel/MatchSummary.h"
#include "game/autopilot/LevelAutopilot.h"
#include "game/endless/MoveMentEndless.h"
#include "game/levels/RaceSummary.h"
#include "game/menus/Shop.h"
#include "game/scenes/SceneTable.h"
#include "game/state/StoredKeys.h"
#include "tests/engine/store/TempDir.h"

namespace {

namespace keys = game::keys;
constexpr float kFrame = 1.0f / 60.0f;

/// One launch of the game on the save at `path`.
struct Launch {
    std::unique_ptr<eng::SqliteStore> store;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::DeviceServices> services;

    explicit Launch(const std::filesystem::path& path) {
        auto opened = eng::SqliteStore::open(path);
        EXPECT_TRUE(opened.store) << opened.error;
        store = std::move(opened.store);
        engine = std::make_unique<eng::Engine>(*store, 7);
        engine->log().setSink({});
        services = std::make_unique<eng::DeviceServices>(*engine, eng::DeviceConfig{}, true);
        game::registerGameScenes(*engine);
        EXPECT_TRUE(engine->loadSceneNow(0));
    }
    ~Launch() {
        store->flush();
        engine.reset(); // the scene goes before the services it may hold
        services.reset();
    }
    eng::Scene& scene() { return *engine->scene(); }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine->frame(kFrame);
    }
    /// Taps the shown button called `name`; false when there is none to tap.
    bool tap(const std::string& name) {
        eng::GameObject* o = scene().find(name);
        eng::Button* b = o ? o->get<eng::Button>() : nullptr;
        if (!b || !b->accepting()) return false;
        b->tap();
        return true;
    }
    std::string text(const std::string& name) {
        eng::GameObject* o = scene().findIncludingHidden(name);
        eng::Label* l = o ? o->get<eng::Label>() : nullptr;
        return l ? l->text : "<none>";
    }
    game::MoveMentEndless* rider() {
        eng::GameObject* p = scene().findWithTag("Player");
        return p ? p->get<game::MoveMentEndless>() : nullptr;
    }
    game::Shop& shop() { return *scene().find("Shop")->get<game::Shop>(); }
    /// The shown button `name` can be pressed now (false when there is none).
    bool enabled(const std::string& name) {
        eng::GameObject* o = scene().find(name);
        eng::Button* b = o ? o->get<eng::Button>() : nullptr;
        return b && b->accepting();
    }
    /// Taps `name` once it can be tapped, running frames meanwhile (up to `seconds`).
    bool tapWhenShown(const std::string& name, float seconds = 20.0f) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (tap(name)) return true;
            run(1);
        }
        return false;
    }
    /// From the menu's level tab, races level 1 with the level autopilot; its end.
    std::string raceLevel1() {
        if (!tap("Level1")) return "no level 1 button";
        run(2);
        if (scene().buildIndex() != 1) return "level 1 not loaded";
        game::autopilot::LevelAutopilot autopilot;
        engine->addInputSource(autopilot);
        game::levels::RaceWatch watch;
        for (int i = 0; i < 60 * 90 && !watch.over(); ++i) {
            run(1);
            watch.observe(scene());
        }
        engine->removeInputSource(autopilot);
        return watch.over() ? watch.end() : "still racing";
    }
    int coins() { return store->getInt(keys::kTotalCoins); }
};

TEST(Session, FirstLaunchARunTheShopAndARelaunchOnTheSameSave) {
    test::TempDir dir;
    const auto save = dir / "save.db";
    int coinsAfterPurchase = 0;
    {
        Launch game(save);
        game.run(2);
        // First launch: the defaults, the free bike selected, full lives, no coins.
        EXPECT_EQ(game.store->getInt(keys::kBegin), 2);
        EXPECT_EQ(game.store->getInt(keys::kSelect), 1);
        EXPECT_EQ(game.store->getInt(keys::kEnergy), 10);
        EXPECT_EQ(game.text("CoinsText"), "0");
        EXPECT_EQ(game.text("SelectButton"), "SELECTED");

        // Ride: the autopilot collects coins for a while, with a pause on the way.
        ASSERT_TRUE(game.tap("EndlessStart"));
        game.run(1);
        ASSERT_EQ(game.scene().buildIndex(), 7);
        game::autopilot::EndlessAutopilot autopilot;
        game.engine->addInputSource(autopilot);
        game.run(120); // the autopilot taps the first run's tutorial away
        ASSERT_NE(game.rider(), nullptr);
        game::MoveMentEndless& rider = *game.rider();
        if (!rider.isdead) {
            ASSERT_TRUE(game.tap("PauseButton"));
            const float zPaused = rider.transform().position().z;
            game.run(30);
            EXPECT_EQ(rider.transform().position().z, zPaused);
            EXPECT_TRUE(game.tap("ResumeButton"));
        }
        for (int i = 0; i < 60 * 40 && !rider.isdead; ++i) game.run(1);
        game.engine->removeInputSource(autopilot);

        // Then (if it is still riding) steer off the right edge of the track until the run ends.
        eng::Button& right = *game.scene().findIncludingHidden("RightButton")->get<eng::Button>();
        for (int i = 0; i < 60 * 60 && !rider.isdead; ++i) {
            if (!right.held()) right.press();
            game.run(1);
        }
        right.release();
        ASSERT_TRUE(rider.isdead);
        game.run(60 * 4); // the game-over step banks the run, the new-best banner passes
        const int runCoins = rider.coins;
        const int banked = game.coins();
        EXPECT_GE(banked, runCoins + 300) << "run coins plus the first best score's bonus";
        EXPECT_GT(game.store->getFloat(keys::kBestScore), 0.0f);

        // Back to the menu from the game-over panel once it shows; the purse shows the coins.
        bool tapped = false;
        for (int i = 0; i < 60 * 20 && !tapped; ++i) {
            tapped = game.tap("MenuButton");
            if (!tapped) game.run(1);
        }
        ASSERT_TRUE(tapped) << "no game-over panel with a menu button";
        game.run(2);
        ASSERT_EQ(game.scene().buildIndex(), 0);
        EXPECT_EQ(game.text("CoinsText"), std::to_string(banked));

        // Buy and select bike 2 (1500 coins), topped up with the shop's hidden adder when
        // one run has not paid for it.
        ASSERT_TRUE(game.tap("ShopRight"));
        game.run(1);
        ASSERT_EQ(game.shop().TheObject, 2);
        if (game.coins() < 1500) {
            auto& left = *game.scene().find("ShopLeft")->get<eng::Button>();
            auto& rightArrow = *game.scene().find("ShopRight")->get<eng::Button>();
            left.press();
            rightArrow.press();
            game.run(1);
            left.release();
            rightArrow.release();
        }
        const int before = game.coins();
        ASSERT_GE(before, 1500);
        EXPECT_FALSE(game.tap("SelectButton")) << "not owned: no select button";
        ASSERT_TRUE(game.tap("BuyButton"));
        game.run(1);
        EXPECT_EQ(game.text("BuyButton"), "BOUGHT");
        ASSERT_TRUE(game.tap("SelectButton"));
        game.run(1);
        EXPECT_EQ(game.text("SelectButton"), "SELECTED");
        coinsAfterPurchase = game.coins();
        EXPECT_EQ(coinsAfterPurchase, before - 1500);
        EXPECT_EQ(game.store->getInt(keys::kSelect), 2);
    }
    {
        Launch game(save);
        game.run(2);
        EXPECT_EQ(game.store->getInt(keys::kBought(2)), 1);
        EXPECT_EQ(game.store->getInt(keys::kSelect), 2);
        EXPECT_EQ(game.coins(), coinsAfterPurchase);
        EXPECT_EQ(game.shop().TheObject, 2) << "the podium starts on the selected bike";
        EXPECT_EQ(game.text("BuyButton"), "BOUGHT");
        EXPECT_EQ(game.text("SelectButton"), "SELECTED");
        EXPECT_EQ(game.text("CoinsText"), std::to_string(coinsAfterPurchase));

        // The next run rides the bought bike.
        ASSERT_TRUE(game.tap("EndlessStart"));
        game.run(2);
        ASSERT_NE(game.rider(), nullptr);
        for (int b = 0; b < 8; ++b) {
            const auto& model = game.rider()->TheModels[static_cast<std::size_t>(b)];
            if (model) {
                EXPECT_EQ(model->activeSelf(), b == 2) << "bike model " << b;
            }
        }
    }
}

TEST(Session, FreshSaveAnArenaMatchBanksKillsAndCoinsAndThePurseShowsThem) {
    test::TempDir dir;
    Launch game(dir / "save.db");
    game.run(2);
    ASSERT_TRUE(game.tap("TabMultiplayer"));
    game.run(1);
    ASSERT_TRUE(game.tap("ArenaStart"));
    game.run(1);
    ASSERT_EQ(game.scene().buildIndex(), game::kArenaScene);
    game.run(1); // the first frame: the rider starts before the match reads the slider
    EXPECT_FLOAT_EQ(game.store->getFloat(keys::kSteer), 2.0f);
    EXPECT_FLOAT_EQ(game.scene().findIncludingHidden("SensitivitySlider")->get<eng::Slider>()->value, 2.0f);
    game::autopilot::ArenaAutopilot pilot;
    game.engine->addInputSource(pilot);
    game.run(1);
    eng::GameObject* p = game.scene().findWithTag("Player");
    ASSERT_NE(p, nullptr);
    game::DuelMov& rider = *p->get<game::DuelMov>();
    EXPECT_FALSE(rider.istutorial) << "the first match's tutorial is tapped away";
    for (int i = 0; i < 3601 && !rider.isdead; ++i) game.run(1);
    ASSERT_TRUE(rider.isdead);
    const int kills = game::summariseMatch(game.scene()).kills; // before the kill score is added
    EXPECT_GE(kills, 0);
    game.run(60 * 6); // the game-over step banks the match; a new best's banner passes
    game.engine->removeInputSource(pilot);
    const bool newBest = rider.score > 0;
    EXPECT_EQ(game.store->getInt(keys::kKills), kills + rider.score);
    EXPECT_EQ(game.store->getInt(keys::kBestKills), rider.score);
    EXPECT_EQ(game.coins(), rider.coins + (newBest ? 300 : 0));
    EXPECT_EQ(game.store->getInt(keys::kEnergy), 10) << "no mode spends a life";

    bool tapped = false;
    for (int i = 0; i < 60 * 20 && !tapped; ++i) {
        tapped = game.tap("MenuButton");
        if (!tapped) game.run(1);
    }
    ASSERT_TRUE(tapped) << "no game-over panel with a menu button";
    game.run(2);
    ASSERT_EQ(game.scene().buildIndex(), game::kMenuScene);
    EXPECT_EQ(game.text("CoinsText"), std::to_string(game.coins()));
}

TEST(Session, ALevelWonFromTheMenuUnlocksTheNextOncePaidAndStaysUnlockedOnARelaunch) {
    test::TempDir dir;
    const auto save = dir / "save.db";
    int purse = 0;
    {
        Launch game(save);
        game.run(2);
        ASSERT_TRUE(game.tap("TabVS"));
        game.run(1);
        EXPECT_TRUE(game.enabled("Level1"));
        EXPECT_FALSE(game.enabled("Level2")) << "locked on a fresh save";
        const int before = game.coins();

        EXPECT_EQ(game.raceLevel1(), "won");
        EXPECT_TRUE(game.scene().findIncludingHidden("RewardCoins")->activeSelf());
        ASSERT_TRUE(game.tapWhenShown("MenuButton"));
        game.run(2);
        ASSERT_EQ(game.scene().buildIndex(), 0);
        ASSERT_TRUE(game.tap("TabVS"));
        game.run(1);
        EXPECT_TRUE(game.enabled("Level2"));
        EXPECT_FALSE(game.enabled("Level3"));
        purse = game.coins();
        EXPECT_EQ(purse, before + 30);
        EXPECT_EQ(game.text("CoinsText"), std::to_string(purse));
    }
    {
        Launch game(save);
        game.run(2);
        ASSERT_TRUE(game.tap("TabVS"));
        game.run(1);
        EXPECT_TRUE(game.enabled("Level2")) << "still unlocked after a relaunch";
        EXPECT_EQ(game.coins(), purse);

        EXPECT_EQ(game.raceLevel1(), "won"); // a second win pays nothing
        EXPECT_FALSE(game.scene().findIncludingHidden("RewardCoins")->activeSelf());
        EXPECT_EQ(game.coins(), purse);
        ASSERT_TRUE(game.tapWhenShown("MenuButton"));
        game.run(2);
        ASSERT_TRUE(game.tap("TabVS"));
        game.run(1);
        EXPECT_TRUE(game.enabled("Level2"));
        EXPECT_EQ(game.text("CoinsText"), std::to_string(purse));
    }
}

} // namespace
