// What a new player meets in an endless run: the tutorial speaks of the controls the player
// has, leaving the road ends the run, and the cameras stay clear of the scenery.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/components/AudioSource.h"
#include "engine/components/Button.h"
#include "engine/core/Input.h"
#include "game/interface/SceneSound.h"
#include "engine/core/Engine.h"
#include "engine/core/ImmediateGui.h"
#include "engine/store/MemoryStore.h"
#include "game/endless/MoveMentEndless.h"
#include "game/endless/RunSummary.h"
#include "game/endless/TutorialCard.h"
#include "game/scenes/SceneTable.h"
#include "game/scenes/endless/Variant.h"
#include "game/state/StoredKeys.h"

namespace {

namespace keys = game::keys;

/// One launch into an endless scene at 60 frames per second.
struct Launch {
    // Declared before the engine because members are built in declaration order and the engine is
    // constructed on this store.
    eng::MemoryStore store;
    // The second argument is the seed; fixing it gives every launch in these tests the same one.
    eng::Engine engine{store, 3};
    eng::RecordingGui gui;

    // The stored values are written before the scene loads, so its start-up already finds them. A
    // first run leaves kBegin1 unset instead of storing 0, as on an empty save. For `controls`, 1
    // is tilt and 0 is the arrows.
    Launch(int scene, bool firstRun, int controls) {
        engine.log().setSink({});
        engine.setGui(&gui);
        if (!firstRun) store.setInt(keys::kBegin1, 1);
        store.setInt(keys::kControls, controls);
        game::registerGameScenes(engine);
        engine.loadSceneNow(scene);
    }
    // Time advances only here, in fixed steps: 60 frames make one second of game time.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine.frame(1.0f / 60.0f);
    }
    // Hidden objects count too, so panels and cameras can be fetched before they are shown. The
    // name must exist in the scene, since the result is dereferenced at once.
    eng::GameObject& find(const char* name) { return *engine.scene()->findIncludingHidden(name); }
    game::MoveMentEndless& rider() { return *engine.scene()->findWithTag("Player")->get<game::MoveMentEndless>(); }
};

// The switch's caption names the mode on offer, not the one in use: under tilt it says ARROWS, and
// after the tap it says TILT.
TEST(NewPlayer, TheTutorialSpeaksOfTheControlModeThePlayerHasAndSwitchesIt) {
    for (int scene : {game::kEndlessScene, game::kEndlessNightScene}) {
        Launch r(scene, /*firstRun=*/true, /*controls=*/1); // a first launch stores tilt steering
        r.run(2);
        eng::GameObject& tutorial = r.find("Tutorial");
        ASSERT_TRUE(tutorial.activeInHierarchy());
        auto* card = tutorial.get<game::TutorialCard>();
        ASSERT_NE(card, nullptr);
        EXPECT_NE(card->steerLine->text.find("Tilt"), std::string::npos) << card->steerLine->text;
        // The search is case-sensitive and reads the steering line alone, so the caption's capital
        // ARROWS cannot trip it.
        EXPECT_EQ(card->steerLine->text.find("arrows"), std::string::npos);
        EXPECT_NE(card->switchCaption->text.find("ARROWS"), std::string::npos);

        r.find("TutorialSwitch").get<eng::Button>()->tap();
        r.run(1);
        EXPECT_EQ(r.store.getInt(keys::kControls), 0);
        EXPECT_NE(card->steerLine->text.find("Hold the arrows"), std::string::npos) << card->steerLine->text;
        EXPECT_NE(card->switchCaption->text.find("TILT"), std::string::npos);
        EXPECT_TRUE(r.rider().istutorial) << "switching does not end the tutorial";
    }
}

// On a touch screen the card names no keys: the same lines without their "(…)" hints.
TEST(NewPlayer, TheTutorialNamesKeysOnlyToAPlayerWhoPressedOne) {
    Launch r(game::kEndlessScene, /*firstRun=*/true, /*controls=*/0);
    r.run(2);
    eng::GameObject& tutorial = r.find("Tutorial");
    auto* card = tutorial.get<game::TutorialCard>();
    ASSERT_NE(card, nullptr);
    // The labels are gathered once and their text is read afresh by each shown() call, so the same
    // pointers serve before and after the input changes.
    std::vector<eng::Label*> lines; // the box's words and the switch's caption
    for (const eng::Transform* part : r.find("TutorialBox").transform().children())
        if (eng::Label* l = part->object().getInChildren<eng::Label>()) lines.push_back(l);
    auto shown = [&] {
        std::string all;
        // The bar marks where each label ends. Finding "USE TILT INSTEAD|" further down therefore
        // proves that nothing, not even a key hint, follows those words.
        for (eng::Label* l : lines) all += l->text + "|";
        return all;
    };
    // Nothing has been pressed yet, so the key hints are also what the card shows by default.
    EXPECT_NE(shown().find("(W or Space)"), std::string::npos) << shown();
    EXPECT_NE(shown().find("(or A / D)"), std::string::npos) << shown();
    r.engine.input().setLastPressByTouch(true);
    r.run(1);
    EXPECT_EQ(shown().find('('), std::string::npos) << shown();
    EXPECT_NE(shown().find("Hold WHEELIE for a boost"), std::string::npos) << shown();
    EXPECT_NE(shown().find("Hold the arrows to change lanes"), std::string::npos) << shown();
    EXPECT_NE(shown().find("USE TILT INSTEAD|"), std::string::npos) << shown();
    // Going back to keys brings the hints back: the card follows the latest press while it is
    // open, rather than settling its wording once.
    r.engine.input().setLastPressByTouch(false);
    r.run(1);
    EXPECT_NE(shown().find("(R)"), std::string::npos) << shown();
}

} // namespace

namespace {

TEST(NewPlayer, SteeringOffTheRoadEndsTheRunAtTheRailWithTheCamerasClearOfTheScenery) {
    namespace es = game::scenes::endless;
    for (int scene : {game::kEndlessScene, game::kEndlessNightScene}) {
        for (bool left : {true, false}) {
            Launch r(scene, /*firstRun=*/false, /*controls=*/0);
            game::MoveMentEndless& m = r.rider();
            eng::GameObject& ridingCam = r.find("RiderCamera");
            eng::GameObject& crashCam = r.find("CrashCamera");
            int frames = 0;
            // The cap of 600 frames is ten seconds, so a rider who never crashes fails the
            // assertion below instead of looping forever. The count includes the frame of the
            // crash. The steering flag is set again before every frame.
            for (; frames < 600 && !m.isdead; ++frames) {
                (left ? m.leftpressed : m.rightpressed) = true;
                r.run(1);
                EXPECT_LE(std::abs(ridingCam.transform().position().x), es::kRailX + 1.0f);
            }
            ASSERT_TRUE(m.isdead) << "scene " << scene << (left ? " left" : " right");
            EXPECT_LT(frames, 120) << "the rail is reached within two seconds of steering";
            EXPECT_LE(std::abs(r.engine.scene()->findWithTag("Player")->transform().position().x), es::kRailX + 0.7f)
                << "one frame of sideways motion past the rail at most";
            EXPECT_EQ(game::summariseRun(*r.engine.scene()).end, "crash");
            // 300 frames are five seconds of the crash view, checked on each frame because the
            // camera keeps moving.
            for (int i = 0; i < 300; ++i) { // the crash camera circles the ragdoll
                r.run(1);
                EXPECT_LT(std::abs(crashCam.transform().position().x), es::kSceneryClearX) << "frame " << i;
            }
        }
    }
}

} // namespace

namespace {

// Levels are written straight to the store while the scene runs, and one frame is enough for the
// audio to take them up.
TEST(NewPlayer, MusicPlaysInTheMenuAndTheRunsUnderTheSoundButtonAndTheSettingsLevels) {
    for (int scene : {game::kMenuScene, game::kEndlessScene, game::kEndlessNightScene}) {
        Launch r(scene, /*firstRun=*/false, /*controls=*/0);
        r.run(2);
        auto* music = r.find("Music").get<eng::AudioSource>();
        ASSERT_NE(music, nullptr) << scene;
        EXPECT_TRUE(music->isPlaying() && music->loop && music->music) << scene;
        EXPECT_FLOAT_EQ(r.engine.audio().musicVolume, game::kDefaultMusicVolume);
        r.store.setFloat(keys::kMusicVolume, 0.25f);
        r.store.setFloat(keys::kMasterVolume, 0.5f);
        r.run(1);
        // The music level is not scaled by the master level: it reads 0.25, not 0.25 * 0.5 =
        // 0.125. The master setting arrives in playerVolume instead.
        EXPECT_FLOAT_EQ(r.engine.audio().musicVolume, 0.25f);
        EXPECT_FLOAT_EQ(r.engine.audio().playerVolume, 0.5f);
        r.store.setInt(keys::kMusic, 1); // the sound switched off
        r.run(1);
        // The switch overrides the level: 0.25 is still stored, yet the music volume is zero.
        EXPECT_FLOAT_EQ(r.engine.audio().musicVolume, 0.0f) << scene;
    }
    // In a run, the pause panel's sound button is the switch.
    Launch r(game::kEndlessScene, false, 0);
    r.run(2);
    r.find("PauseButton").get<eng::Button>()->tap();
    r.find("SoundButton").get<eng::Button>()->tap();
    // Resuming comes before the frames below, so the silence checked there belongs to the running
    // game and not to the pause.
    r.find("ResumeButton").get<eng::Button>()->tap();
    r.run(2);
    EXPECT_EQ(r.store.getInt(keys::kMusic), 1);
    EXPECT_FLOAT_EQ(r.engine.audio().masterVolume, 0.0f);
    EXPECT_FLOAT_EQ(r.engine.audio().musicVolume, 0.0f);
}

TEST(NewPlayer, TiltIsMeasuredFromTheCalibratedZeroAndCanBeTurnedRound) {
    Launch r(game::kMenuScene, false, 1);
    r.run(2);
    r.find("SettingsButton").get<eng::Button>()->tap();
    r.run(1);
    // Set before the calibrate tap, because the tap stores the current reading as the zero.
    r.engine.input().setAcceleration({0.3f, 0.0f, 0.0f}); // the phone held a little tipped
    r.find("CalibrateTilt").get<eng::Button>()->tap();
    r.run(1);
    EXPECT_FLOAT_EQ(r.store.getFloat(keys::kTiltZero), 0.3f);
    EXPECT_NEAR(r.engine.input().acceleration().x, 0.0f, 1e-6f) << "held as calibrated reads level";
    r.engine.input().setAcceleration({0.5f, 0.0f, 0.0f});
    // The input takes raw values and gives back corrected ones: 0.5 - 0.3 = 0.2. A small tolerance
    // is used since the float subtraction need not be exact.
    EXPECT_NEAR(r.engine.input().acceleration().x, 0.2f, 1e-6f);
    r.find("InvertTilt").get<eng::Button>()->tap();
    r.run(1);
    // The sign is turned after the zero is taken off: -(0.5 - 0.3) = -0.2. Turning the raw value
    // first would give -0.5 - 0.3 = -0.8.
    EXPECT_NEAR(r.engine.input().acceleration().x, -0.2f, 1e-6f);
    EXPECT_EQ(r.find("InvertTilt").get<eng::Label>()->text, "INVERT TILT: ON");
}

} // namespace
