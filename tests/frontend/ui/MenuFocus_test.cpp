// Menus from keys and a gamepad, on the game's own scenes: the first arrow shows the focus
// on the menu's main action, arrows move it to the control that way, Enter chooses; Esc
// closes the dialog in front and only that one (never the quit question beneath the rate
// prompt); while riding the arrows steer and Esc pauses, and Esc on the pause panel resumes;
// the arena's result and lives offer go back on Esc and B.
#include <gtest/gtest.h>

#include <string>

#include "engine/components/Button.h"
#include "engine/components/UiRect.h"
#include "engine/core/Engine.h"
#include "engine/core/ImmediateGui.h"
#include "engine/core/Time.h"
#include "engine/platform/DeviceInput.h"
#include "engine/store/MemoryStore.h"
#include "game/duel/DuelMov.h"
#include "game/scenes/SceneTable.h"
#include "game/state/StoredKeys.h"

namespace {

// Runs the real game without a window and plays it through raw device events. Tests send keys, pad
// buttons or clicks to the input source, step frames so the engine acts on them, then read the
// outcome from the scene: which rect holds the focus, which panels are active, the time scale, or
// the scene's build index. Events and checks must have frames between them, and the scene is
// fetched again each time because choosing a menu item can load another.
struct Session {
    eng::MemoryStore store;
    eng::Engine engine{store, 1};
    eng::RecordingGui gui;
    eng::DeviceInput input{nullptr};

    // Passing false stores 0 under both keys, which gives the state of a first run. The values are
    // written before the scene loads, so its start-up code finds them.
    explicit Session(int scene, bool tutorialDone = true) {
        engine.log().setSink({});
        engine.setGui(&gui);
        engine.screen() = {1280, 720};
        store.setInt(game::keys::kBegin1, tutorialDone ? 1 : 0);
        store.setInt(game::keys::kDuelRules, tutorialDone ? 1 : 0);
        game::registerGameScenes(engine);
        engine.addInputSource(input);
        engine.loadSceneNow(scene);
        // Half a second of game time, so the scene has settled before the first event.
        run(30);
    }
    // The step is fixed, so 60 frames make one second whatever the speed of the machine.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine.frame(1.0f / 60.0f);
    }
    // The key stays down for one whole frame so that the press is seen before the release. Two
    // more frames let its effect reach the scene before the caller checks.
    void key(eng::Key k) {
        input.keyEvent(k, true);
        run(1);
        input.keyEvent(k, false);
        run(2);
    }
    void pad(eng::PadButton b) {
        input.padButtonEvent(b, true);
        run(1);
        input.padButtonEvent(b, false);
        run(2);
    }
    // The flag alone is not enough: a rect on a hidden panel may still carry it, so the rect must
    // also be active. An empty string means no focus is showing.
    [[nodiscard]] std::string focus() {
        for (const eng::UiRect* r : engine.scene()->all<eng::UiRect>())
            if (r->focused && r->isActiveAndEnabled()) return r->object().name();
        return "";
    }
    // A panel under a hidden parent counts as not shown, and so does a name the scene lacks.
    [[nodiscard]] bool shown(const char* name) {
        const eng::GameObject* o = engine.scene()->findIncludingHidden(name);
        return o && o->activeInHierarchy();
    }
    void show(const char* name) { engine.scene()->findIncludingHidden(name)->setActive(true); }
};

TEST(MenuFocus, ArrowsMoveAVisibleFocusAndEnterChooses) {
    Session s(game::kMenuScene);
    // An open dialog would take the arrows that follow, so the menu has to be in front first.
    if (s.shown("TheAd")) s.key(eng::Key::Escape); // the rate prompt, when due
    EXPECT_EQ(s.focus(), "") << "no ring before a key is used";
    s.key(eng::Key::Down);
    EXPECT_EQ(s.focus(), "EndlessStart") << "the first arrow shows the main action";
    s.key(eng::Key::Right);
    EXPECT_EQ(s.focus(), "ShopLeft");
    s.key(eng::Key::Left);
    EXPECT_EQ(s.focus(), "EndlessStart");
    s.key(eng::Key::Up);
    EXPECT_EQ(s.focus(), "TabVS") << "up from RIDE! is the tab above it, not the settings far off";
    s.key(eng::Key::Enter);
    EXPECT_TRUE(s.shown("Level1")) << "Enter chose the LEVELS tab";
    // The press lands in a corner of the 1280 x 720 screen and is never released: pointer use
    // alone must clear the focus.
    s.input.mouseButtonEvent(0, true, {5.0f, 700.0f}, false);
    s.run(1);
    EXPECT_EQ(s.focus(), "") << "a click hides the ring";
}

TEST(MenuFocus, EscClosesTheDialogInFrontAndOnlyThatOne) {
    Session s(game::kMenuScene);
    s.show("TheAd");
    s.key(eng::Key::Down);
    EXPECT_EQ(s.focus(), "RemindLater") << "a dialog's first focus is its way back";
    // One press must do one thing. If the menu beneath also acted on it, the quit question would
    // open as the prompt closed, which the two checks below would catch.
    s.key(eng::Key::Escape);
    EXPECT_FALSE(s.shown("TheAd")) << "Esc closes the rate prompt";
    EXPECT_FALSE(s.shown("QuitPanel")) << "and does not open the quit question beneath it";
    s.key(eng::Key::Escape);
    EXPECT_TRUE(s.shown("QuitPanel")) << "Esc with no dialog asks whether to quit";
    s.pad(eng::PadButton::B);
    EXPECT_FALSE(s.shown("QuitPanel")) << "B keeps riding";
    s.show("SettingsPanel");
    s.key(eng::Key::Escape);
    EXPECT_FALSE(s.shown("SettingsPanel"));
    EXPECT_FALSE(s.shown("QuitPanel"));
}

TEST(MenuFocus, WhileRidingKeysRideAndEscPausesAndResumes) {
    Session s(game::kEndlessScene);
    const float x0 = s.engine.scene()->findWithTag("Player")->transform().position().x;
    // Held by hand because key() lasts a single frame; 20 frames, a third of a second, give the
    // rider time to move measurably.
    s.input.keyEvent(eng::Key::Left, true);
    s.run(20);
    s.input.keyEvent(eng::Key::Left, false);
    s.run(1);
    EXPECT_EQ(s.focus(), "") << "the arrows steer, no focus";
    EXPECT_LT(s.engine.scene()->findWithTag("Player")->transform().position().x, x0 - 0.1f);
    s.key(eng::Key::Escape);
    ASSERT_TRUE(s.shown("PausePanel"));
    // Frames still run at a time scale of zero, so the pause panel must answer input while the
    // game's own time stands still.
    EXPECT_EQ(s.engine.time().timeScale, 0.0f);
    s.key(eng::Key::Escape);
    EXPECT_FALSE(s.shown("PausePanel")) << "Esc resumes";
    EXPECT_GT(s.engine.time().timeScale, 0.0f);
    s.pad(eng::PadButton::Start);
    ASSERT_TRUE(s.shown("PausePanel")) << "Start pauses";
    // No arrow was pressed before this, so RESUME has to be the choice even with no focus showing.
    s.key(eng::Key::Space);
    EXPECT_FALSE(s.shown("PausePanel")) << "Space chooses RESUME on the pause panel";
    s.pad(eng::PadButton::Start);
    s.pad(eng::PadButton::DpadDown);
    EXPECT_EQ(s.focus(), "ResumeButton");
    // The first press down only showed the focus on RESUME; these two move it.
    s.pad(eng::PadButton::DpadDown);
    s.pad(eng::PadButton::DpadDown);
    EXPECT_EQ(s.focus(), "MainMenuButton");
    s.pad(eng::PadButton::A);
    s.run(5);
    EXPECT_EQ(s.engine.scene()->buildIndex(), game::kMenuScene) << "A chose MAIN MENU";
}

TEST(MenuFocus, TheArenasResultAndLivesOfferGoBackOnEsc) {
    Session s(game::kArenaScene);
    s.run(5 * 60);                                                                // past the count-down
    // Ends the duel by setting the player's flag instead of playing until time runs out; the three
    // seconds after it let the result panel appear.
    s.engine.scene()->findWithTag("Player")->get<game::DuelMov>()->isdead = true; // the clock
    s.run(3 * 60);
    ASSERT_TRUE(s.shown("GameOverPanel"));
    s.key(eng::Key::Down);
    EXPECT_EQ(s.focus(), "MenuButton") << "the result's first focus: its way back";
    // Clicked directly, so this step does not depend on moving the focus to the button.
    s.engine.scene()->findIncludingHidden("LivesButton")->get<eng::Button>()->click();
    s.run(2);
    ASSERT_TRUE(s.shown("LivesOffer"));
    s.pad(eng::PadButton::B);
    EXPECT_FALSE(s.shown("LivesOffer")) << "B closes the lives offer";
    EXPECT_TRUE(s.shown("GameOverPanel")) << "and that dialog only";
    s.key(eng::Key::Escape);
    s.run(5);
    EXPECT_EQ(s.engine.scene()->buildIndex(), game::kMenuScene) << "Esc on the result: MAIN MENU";
}

// On the menu a first arrow brings up the focus. Here, with the tutorial still to come, the same
// keys must leave it empty in an endless run, the arena and a level, each started in a fresh
// session.
TEST(MenuFocus, TheFirstRunsTutorialStillRidesFromTheKeys) {
    for (const int scene : {game::kEndlessScene, game::kArenaScene, game::levelScene(1)}) {
        Session s(scene, false);
        s.key(eng::Key::Left);
        s.key(eng::Key::Down);
        EXPECT_EQ(s.focus(), "") << "scene " << scene << ": the arrows ride, they move no focus";
    }
}

} // namespace
