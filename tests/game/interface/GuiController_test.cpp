// In-run pause and sound, on the pause interface the endless scenes use.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/interface/GuiController.h"
#include "game/interface/Widgets.h"
#include "game/interface/PauseUi.h"
#include "game/state/StoredKeys.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using testing_support::Headless;
namespace keys = game::keys;

/// A game scene (index 7) with steering controls and the pause interface; scene 0 stands in
/// for the menu.
struct RunWorld {
    // Owns the engine, the store and the loaded scene, so the pointers below hold only while this
    // world lives and its scene stays loaded.
    Headless h;
    game::PauseUi ui;
    eng::GameObject* controls = nullptr;
    // Stores `music` before the scene is built, so the first frame already acts on it: with 1 the
    // volume is 0 once the constructor returns. nullopt leaves the key absent, which is a case of
    // its own.
    explicit RunWorld(std::optional<int> music = std::nullopt) {
        if (music) h.store.setInt(keys::kMusic, *music);
        // Registered because MainMenuButton loads scene 0.
        h.engine.registerScene(0, "menu stand-in", [](eng::Scene&) {});
        h.load(
            [this](eng::Scene& s) {
                eng::GameObject& canvas = game::interface::canvas(s);
                controls = &game::interface::node(s, canvas, "Controls", game::interface::fill());
                ui = game::addPauseUi(s, canvas, *controls);
            },
            7);
        // One frame lets the controller apply the stored sound setting before a test looks at it.
        h.run(1);
    }
    eng::Scene& scene() { return h.scene(); }
    void tap(const char* name) { menu_test::tap(scene(), name); }
    std::string soundLabel() { return menu_test::textOf(scene(), "SoundButton"); }
    float volume() { return h.engine.audio().masterVolume; }
};

TEST(Pause, PauseAndResumeSwitchEverythingTogether) {
    RunWorld w;
    ASSERT_EQ(w.ui.pauseButton->name(), "PauseButton");
    EXPECT_FALSE(w.ui.panel->activeSelf());
    w.tap("PauseButton");
    EXPECT_TRUE(w.ui.controller->ispaused);
    EXPECT_FALSE(w.controls->activeSelf());
    EXPECT_EQ(w.h.store.getInt(keys::kPause), 1);
    EXPECT_EQ(w.h.engine.time().timeScale, 0.0f);
    EXPECT_EQ(w.volume(), 0.0f);
    EXPECT_FALSE(w.ui.pauseButton->activeSelf());
    EXPECT_TRUE(w.ui.panel->activeSelf());
    // The key is absent here, which a running frame treats as sound on, so a volume still at 0
    // after five frames shows that the pause wins.
    w.h.run(5);
    EXPECT_EQ(w.volume(), 0.0f); // silent while paused, whatever "music" says

    w.tap("ResumeButton");
    EXPECT_FALSE(w.ui.controller->ispaused);
    EXPECT_TRUE(w.controls->activeSelf());
    EXPECT_EQ(w.h.store.getInt(keys::kPause), 0);
    EXPECT_EQ(w.h.engine.time().timeScale, 1.0f);
    EXPECT_EQ(w.volume(), 1.0f);
    EXPECT_TRUE(w.ui.pauseButton->activeSelf());
    EXPECT_FALSE(w.ui.panel->activeSelf());
}

// An absent key and 0 both mean on, and 1 means off. Another value such as 7 matches neither, so
// the label stays "?" and the volume 0.5.
TEST(Pause, TheSoundKeyInEveryState) {
    struct Case {
        std::optional<int> music;
        const char* label; // after a running frame; nullptr: left as it was
        float volume;      // after a running frame
    };
    const Case cases[] = {
        {std::nullopt, "SOUND ON", 1.0f}, {0, "SOUND ON", 1.0f}, {1, "SOUND OFF", 0.0f}, {7, nullptr, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.music ? std::to_string(*c.music) : "absent");
        RunWorld w;
        // Marker values no valid setting produces: whatever differs after the next frame was
        // written by that frame. The key is set only after start-up, so this also shows it is read
        // while running.
        menu_test::object(w.scene(), "SoundButton").get<eng::Label>()->text = "?";
        w.h.engine.audio().masterVolume = 0.5f;
        if (c.music) w.h.store.setInt(keys::kMusic, *c.music);
        w.h.run(1);
        EXPECT_EQ(w.soundLabel(), c.label ? c.label : "?");
        EXPECT_EQ(w.volume(), c.volume);

        // Paused: the label and the volume are left to the pause.
        w.tap("PauseButton");
        // Marked again, since the running frame may have replaced the "?".
        menu_test::object(w.scene(), "SoundButton").get<eng::Label>()->text = "?";
        w.h.run(2);
        EXPECT_EQ(w.soundLabel(), "?");
        EXPECT_EQ(w.volume(), 0.0f);
    }
}

// Resuming sets the volume to 1 without consulting the key; the next running frame reads the 1
// stored there and silences it again.
TEST(Pause, ResumingWithTheSoundOffIsLoudForOneStepOnly) {
    RunWorld w(1);
    EXPECT_EQ(w.volume(), 0.0f);
    w.tap("PauseButton");
    w.tap("ResumeButton");
    EXPECT_EQ(w.volume(), 1.0f);
    w.h.run(1);
    EXPECT_EQ(w.volume(), 0.0f);
    EXPECT_EQ(w.soundLabel(), "SOUND OFF");
}

// The toggle writes 1 when the key is absent or 0, and 0 otherwise, so 7 becomes 0 and the sound
// comes on.
TEST(Pause, TogglingWhilePausedChangesTheLabelAtOnceAndTheVolumeAfterResuming) {
    struct Case {
        std::optional<int> music;
        int written;
        const char* label;
        float volumeAfterResume;
    };
    const Case cases[] = {{std::nullopt, 1, "SOUND OFF", 0.0f},
                          {0, 1, "SOUND OFF", 0.0f},
                          {1, 0, "SOUND ON", 1.0f},
                          {7, 0, "SOUND ON", 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.music ? std::to_string(*c.music) : "absent");
        RunWorld w(c.music);
        w.tap("PauseButton");
        w.tap("SoundButton");
        EXPECT_EQ(w.h.store.getInt(keys::kMusic), c.written);
        EXPECT_EQ(w.soundLabel(), c.label);
        w.h.run(2);
        EXPECT_EQ(w.volume(), 0.0f);
        w.tap("ResumeButton");
        // This frame is needed: straight after resuming the volume is 1 whatever the key says, so
        // the cases that expect 0 would fail.
        w.h.run(1);
        EXPECT_EQ(w.volume(), c.volumeAfterResume);
        EXPECT_EQ(w.soundLabel(), c.label);
    }
    // Running: the toggle writes at once, the volume follows on the next step.
    RunWorld w;
    w.tap("PauseButton");
    w.tap("ResumeButton");
    w.tap("SoundButton"); // hidden with the panel: nothing
    EXPECT_EQ(w.h.store.getInt(keys::kMusic), 0);
    // Called directly because its button sits in the hidden panel. The key turns to 1, yet the
    // volume holds at 1 until a frame runs.
    w.ui.controller->MusicToggle();
    EXPECT_EQ(w.volume(), 1.0f);
    w.h.run(1);
    EXPECT_EQ(w.volume(), 0.0f);
}

// Starts with the sound off to show that leaving restores full volume regardless of the setting.
// The stored pause flag stays 1 even after scene 0 has loaded.
TEST(Pause, MainMenuUnfreezesAndLeavesThePauseFlag) {
    RunWorld w(1);
    w.tap("PauseButton");
    w.tap("MainMenuButton");
    EXPECT_EQ(w.h.engine.time().timeScale, 1.0f);
    EXPECT_EQ(w.volume(), 1.0f);
    EXPECT_EQ(w.scene().buildIndex(), 7); // the load happens at the end of the frame
    w.h.run(1);
    EXPECT_EQ(w.scene().buildIndex(), 0);
    EXPECT_EQ(w.h.store.getInt(keys::kPause), 1);
}

} // namespace
