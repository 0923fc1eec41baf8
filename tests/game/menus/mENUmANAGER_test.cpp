// The main menu: first-launch defaults, level buttons, quality ticks, tabs, loads, settings,
// hints and quit, driven through the menu scene's own buttons.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/ScriptedInput.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/menus/mENUmANAGER.h"
#include "game/state/StoredKeys.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using menu_test::Menu;
namespace keys = game::keys;

// Builds the menu scene on an in-memory store, taps its buttons by name and checks which panels
// show, what was stored and which scene was loaded. Most tests use the Menu fixture; the first
// sets up its own engine because it needs a store that records writes in order. Some effects are
// there right after a tap, such as a quality preset, a panel or a click sound, while ticks and
// scene changes need another frame. Most tests therefore run one frame before the first tap and
// place later frames with care.
TEST(MainMenu, FirstLaunchWritesTheFourDefaultsOnceAndInOrder) {
    menu_test::RecordingStore store;
    eng::Engine engine(store, 1);
    // An empty sink keeps the engine's log out of the test output.
    engine.log().setSink({});
    engine.registerScene(0, "menu", game::buildMenuScene);
    ASSERT_TRUE(engine.loadSceneNow(0));
    engine.frame(1.0f / 60.0f);
    const std::vector<std::string> defaults{"select=1", "energy=10", "begin=2", "controls=1"};
    // Stops the test here if there are fewer than four writes, since the range taken below would
    // then run past the end.
    ASSERT_GE(store.writes.size(), defaults.size());
    EXPECT_EQ(std::vector<std::string>(store.writes.begin(), store.writes.begin() + 4), defaults);

    // A later start (the menu loaded again) leaves all four alone, even with no lives.
    store.inner.setInt(keys::kEnergy, 0);
    // Written to the inner store directly, so it is not recorded, and different from the default
    // of 1, so an overwrite would show.
    store.inner.setInt(keys::kSelect, 5);
    // Forgets the writes of the first start; what the loop below sees comes from the second.
    store.writes.clear();
    ASSERT_TRUE(engine.loadSceneNow(0));
    engine.frame(1.0f / 60.0f);
    for (const auto& w : store.writes) {
        // rfind with position 0 can match only at the start of the text, so this means "does not
        // begin with select=".
        EXPECT_NE(w.rfind("select=", 0), 0u) << w;
        EXPECT_NE(w.rfind("begin=", 0), 0u) << w;
        EXPECT_NE(w.rfind("controls=", 0), 0u) << w;
    }
    EXPECT_EQ(store.inner.getInt(keys::kSelect), 5);
}

TEST(MainMenu, AnyNonZeroBeginSkipsTheDefaults) {
    // The value 7 is neither 0 nor the 2 that the defaults write, so it shows that any non-zero
    // value counts and that it is left alone.
    Menu m([](eng::MemoryStore& s) { s.setInt(keys::kBegin, 7); });
    m.h.run(1);
    EXPECT_FALSE(m.h.store.hasKey(keys::kSelect));
    EXPECT_FALSE(m.h.store.hasKey(keys::kControls));
    EXPECT_EQ(m.h.store.getInt(keys::kBegin), 7);
}

TEST(MainMenu, LevelButtonsAreEnabledOnlyByAStoredOne) {
    struct Case {
        std::array<int, 5> stored;  // "level2" .. "level6"
        std::array<bool, 6> usable; // Level1 .. Level6
    };
    // The third row shows that only exactly 1 unlocks: 2 and -1 leave levels 2, 3 and 4 disabled,
    // while the 1 for level 5 enables it without the levels before it. Level1 needs no key.
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, {true, false, false, false, false, false}},
        {{0, 1, 0, 0, 0}, {true, false, true, false, false, false}},
        {{2, 2, -1, 1, 0}, {true, false, false, false, true, false}},
        {{1, 1, 1, 1, 1}, {true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        Menu m([&](eng::MemoryStore& s) {
            // Stored values start at level 2 and usable flags at level 1, hence the offsets l - 2
            // here and l - 1 below.
            for (int l = 2; l <= 6; ++l) s.setInt(keys::kLevelUnlocked(l), c.stored[static_cast<std::size_t>(l - 2)]);
        });
        m.h.run(1);
        for (int l = 1; l <= 6; ++l)
            EXPECT_EQ(menu_test::buttonOf(m.scene(), "Level" + std::to_string(l)).interactable,
                      c.usable[static_cast<std::size_t>(l - 1)])
                << "level " << l << " with level3=" << c.stored[1];
    }
    // An enabled button stays enabled when the key changes again.
    Menu m([](eng::MemoryStore& s) { s.setInt(keys::kLevelUnlocked(2), 1); });
    m.h.run(1);
    // Enabling goes one way within a loaded menu: the button does not go back when its key does.
    m.h.store.setInt(keys::kLevelUnlocked(2), 0);
    m.h.run(1);
    EXPECT_TRUE(menu_test::buttonOf(m.scene(), "Level2").interactable);
}

TEST(MainMenu, QualityButtonsSetPresetsAndTheTickFollowsOnTheNextFrame) {
    Menu m;
    m.h.run(1);
    m.tap("LowQuality"); // hidden inside the closed settings panel: nothing
    EXPECT_EQ(m.h.engine.quality().level, 5);
    m.tap("SettingsButton");
    struct Case {
        const char* button;
        int preset;
        std::array<bool, 3> ticks;
    };
    const Case cases[] = {{"LowQuality", 0, {true, false, false}},
                          {"MediumQuality", 3, {false, true, false}},
                          {"HighQuality", 5, {false, false, true}}};
    for (const Case& c : cases) {
        m.tap(c.button);
        // The preset changes with the tap itself; the tick needs the frame that follows.
        EXPECT_EQ(m.h.engine.quality().level, c.preset);
        m.h.run(1);
        EXPECT_EQ((std::array<bool, 3>{m.shown("TickLow"), m.shown("TickMedium"), m.shown("TickHigh")}), c.ticks)
            << c.button;
    }
    // Presets set by other means (1, 2, 4) leave the ticks as they were.
    for (int other : {1, 2, 4}) {
        // The High tick is left from the last case above, so it is the one that must remain.
        m.h.engine.quality().setLevel(other);
        m.h.run(1);
        EXPECT_TRUE(m.shown("TickHigh")) << other;
        EXPECT_FALSE(m.shown("TickLow") || m.shown("TickMedium")) << other;
    }
}

TEST(MainMenu, TabsShowTheirPanelAndGreyTheirButtonWithAClick) {
    Menu m;
    m.h.run(1);
    struct Case {
        const char* tab;
        std::array<bool, 3> panels; // Endless, VS, Multiplayer
    };
    // No tab is tapped twice in a row, because the open tab's button is greyed out. Multiplayer
    // and VS are each reached from two different tabs, which shows that the previous panel is
    // closed whichever it was.
    const Case cases[] = {{"TabVS", {false, true, false}},
                          {"TabMultiplayer", {false, false, true}},
                          {"TabEndless", {true, false, false}},
                          {"TabMultiplayer", {false, false, true}},
                          {"TabVS", {false, true, false}}};
    const std::array<const char*, 3> panels{"EndlessPanel", "VSPanel", "MultiplayerPanel"};
    const std::array<const char*, 3> tabs{"TabEndless", "TabVS", "TabMultiplayer"};
    for (const Case& c : cases) {
        // Read before each tap, as the click count keeps growing through the test.
        const auto before = menu_test::clicks(m.scene());
        m.tap(c.tab);
        EXPECT_EQ(menu_test::clicks(m.scene()), before + 1) << c.tab;
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(m.shown(panels[i]), c.panels[i]) << c.tab << " / " << panels[i];
            EXPECT_EQ(menu_test::buttonOf(m.scene(), tabs[i]).interactable, !c.panels[i]) << c.tab << " / " << tabs[i];
        }
    }
}

TEST(MainMenu, LoadButtonsRequestTheirSceneAndAllButLevelFiveClick) {
    struct Case {
        const char* button;
        const char* tab; // tab that shows the button
        int scene;
        bool click;
    };
    const Case cases[] = {{"Level1", "TabVS", 1, true},           {"Level2", "TabVS", 2, true},
                          {"Level4", "TabVS", 4, true},           {"Level5", "TabVS", 5, false},
                          {"Level6", "TabVS", 6, true},           {"ArenaStart", "TabMultiplayer", 9, true},
                          {"EndlessStart", "TabEndless", 7, true}};
    for (const Case& c : cases) {
        Menu m([](eng::MemoryStore& s) {
            // Levels 2 to 6 are unlocked here, since a disabled button would not start a load.
            for (int l = 2; l <= 6; ++l) s.setInt(keys::kLevelUnlocked(l), 1);
        });
        // An empty scene under the expected index is enough: the test looks only at which index
        // gets loaded.
        m.h.engine.registerScene(c.scene, "stand-in", [](eng::Scene&) {});
        m.h.run(1);
        // Endless is open at the start, so its button needs no tab tap. The std::string makes this
        // a comparison of text; two const char pointers would be compared by address.
        if (c.tab != std::string("TabEndless")) m.tap(c.tab);
        // Counted after the tab tap, which clicks as well.
        const auto before = menu_test::clicks(m.scene());
        m.tap(c.button);
        // Checked before the next frame, because that frame replaces the menu scene whose clicks
        // are being counted.
        EXPECT_EQ(menu_test::clicks(m.scene()), before + (c.click ? 1u : 0u)) << c.button;
        m.h.run(1);
        EXPECT_EQ(m.scene().buildIndex(), c.scene) << c.button;
    }
}

TEST(MainMenu, AnUnbuiltSceneLogsOneLineAndTheMenuStays) {
    Menu m;
    m.h.run(1);
    m.tap("TabMultiplayer");
    // Drops earlier lines, so that the ones collected below come from this tap.
    m.h.engine.log().clearCaptured();
    m.tap("ArenaStart");
    // The second frame would show a request that is repeated, and logged again, on each frame.
    m.h.run(2);
    EXPECT_EQ(m.scene().buildIndex(), 0);
    std::vector<std::string> lines;
    for (const auto& l : m.h.engine.log().captured())
        if (l.find("Scene 9") != std::string::npos) lines.push_back(l);
    EXPECT_EQ(lines, std::vector<std::string>{"Scene 9 is not in this build; staying in scene 0"});
}

TEST(MainMenu, EscClosesTheSettingsElseAsksBeforeQuitting) {
    Menu m;
    eng::ScriptedInput keys;
    m.h.engine.addInputSource(keys);
    m.h.run(1);
    auto esc = [&m, &keys] {
        // A press and a release take one frame each. Without the release the key would stay down
        // and the next esc() would not be a new press.
        keys.next([](eng::Input& in) { in.setKey(eng::Key::Escape, true); });
        m.h.run(1);
        keys.next([](eng::Input& in) { in.setKey(eng::Key::Escape, false); });
        m.h.run(1);
    };
    esc();
    EXPECT_TRUE(m.shown("QuitPanel"));
    esc(); // Esc again: stay
    EXPECT_FALSE(m.shown("QuitPanel"));
    m.tap("SettingsButton");
    // With the settings open, one press closes them and goes no further; the question about
    // quitting needs another press.
    esc();
    EXPECT_FALSE(m.shown("SettingsPanel"));
    EXPECT_FALSE(m.shown("QuitPanel"));
    esc();
    // Both answers are tried from a freshly opened panel: No closes it and leaves the game
    // running, Yes requests the quit.
    m.tap("QuitNo");
    EXPECT_FALSE(m.shown("QuitPanel"));
    EXPECT_FALSE(m.h.engine.quitRequested());
    esc();
    m.tap("QuitYes");
    EXPECT_TRUE(m.h.engine.quitRequested());
}

TEST(MainMenu, SettingsPanelReplacesTheStartPanelAndQuitEndsTheGame) {
    Menu m;
    m.h.run(1);
    m.tap("SettingsButton");
    EXPECT_FALSE(m.shown("SettingsButton"));
    EXPECT_TRUE(m.shown("SettingsPanel"));
    EXPECT_FALSE(m.shown("StartPanel"));
    m.tap("CloseSettings");
    EXPECT_TRUE(m.shown("SettingsButton"));
    EXPECT_FALSE(m.shown("SettingsPanel"));
    EXPECT_TRUE(m.shown("StartPanel"));
    EXPECT_FALSE(m.h.engine.quitRequested());
    m.tap("SettingsButton");
    // Unlike Esc, this button asks nothing first: the quit is requested by the tap.
    m.tap("QuitButton");
    EXPECT_TRUE(m.h.engine.quitRequested());
}

TEST(MainMenu, HintsShowForThreeSecondsFromTheirFirstShowing) {
    Menu m;
    m.h.run(1); // start-up shows the settings hint
    EXPECT_TRUE(m.shown("SettingsHint"));
    // 1 + 170 frames are 2.85 s, still inside the 3 s; 12 more make 3.05 s.
    m.h.run(170);
    EXPECT_TRUE(m.shown("SettingsHint"));
    m.h.run(12);
    EXPECT_FALSE(m.shown("SettingsHint"));

    // Opening the Multiplayer tab twice within 3 s: hidden 3 s after the first opening.
    EXPECT_FALSE(m.shown("AdHint"));
    m.tap("TabMultiplayer");
    EXPECT_TRUE(m.shown("AdHint"));
    m.h.run(60);
    m.tap("TabVS");
    m.tap("TabMultiplayer");
    // 60 + 114 = 174 frames after the first opening are 2.9 s, and 8 more make 3.03 s. Had the
    // second opening restarted the time, the hint would stay until frame 240.
    m.h.run(114);
    EXPECT_TRUE(m.shown("AdHint"));
    m.h.run(8);
    EXPECT_FALSE(m.shown("AdHint"));
}

} // namespace
