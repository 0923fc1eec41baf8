// Sounds that tell something show it too: a captioned sound that starts puts its caption on
// the screen for a moment; an uncaptioned one (the engine's hum, a crash) shows nothing.
#include <gtest/gtest.h>

#include "engine/components/AudioSource.h"
#include "engine/components/Label.h"
#include "engine/core/Engine.h"
#include "engine/store/MemoryStore.h"
#include "game/interface/SoundCaptions.h"
#include "game/scenes/SceneTable.h"
#include "game/state/StoredKeys.h"

namespace {

// Returns the first source holding the clip, or nullptr when there is none, so callers assert on
// the result before playing it.
eng::AudioSource* sourceOf(eng::Scene& scene, std::string_view clip) {
    for (eng::AudioSource* a : scene.all<eng::AudioSource>())
        if (a->clip == clip) return a;
    return nullptr;
}

TEST(SoundCaptions, ACaptionedSoundShowsItsCaptionForAMoment) {
    eng::MemoryStore store;
    store.setInt(game::keys::kBegin1, 1);
    eng::Engine engine(store, 1);
    engine.log().setSink({});
    game::registerGameScenes(engine);
    ASSERT_TRUE(engine.loadSceneNow(game::kEndlessScene));
    // Lets the scene start up and its continuous sounds get going, so the check below covers a hum
    // that is already playing.
    for (int i = 0; i < 5; ++i) engine.frame(1.0f / 60.0f);
    eng::Scene& scene = *engine.scene();
    // Looks the object up including hidden ones, because the caption exists but is inactive
    // between sounds.
    const auto captionShown = [&scene] { return scene.findIncludingHidden("SoundCaption")->activeInHierarchy(); };
    EXPECT_FALSE(captionShown()) << "the engine's hum, always playing, tells nothing";

    eng::AudioSource* disc = sourceOf(scene, "disc");
    ASSERT_NE(disc, nullptr);
    disc->play();
    // The caption appears during the frame after the sound starts, not inside play().
    engine.frame(1.0f / 60.0f);
    ASSERT_TRUE(captionShown());
    EXPECT_EQ(scene.findIncludingHidden("SoundCaptionText")->get<eng::Label>()->text, "DISC!");
    // Runs about 12 frames (0.2 s at 60 a second) past the caption's time, so rounding cannot
    // leave it on screen.
    for (int i = 0; i < static_cast<int>((game::kCaptionSeconds + 0.2f) * 60.0f); ++i) engine.frame(1.0f / 60.0f);
    EXPECT_FALSE(captionShown()) << "gone after a moment";

    // Played only once the disc's caption has gone; otherwise that one could be mistaken for a
    // crash caption.
    eng::AudioSource* crash = sourceOf(scene, "crash");
    ASSERT_NE(crash, nullptr);
    crash->play();
    engine.frame(1.0f / 60.0f);
    EXPECT_FALSE(captionShown()) << "a crash shows itself";
}

} // namespace
