// Sound: the synthesised clips, and the mixer's handling of the sources' state (play,
// restart, stop, pause, loop, volume, one-shots ending), with no device and with SDL's
// dummy driver.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/components/AudioSource.h"
#include "tests/support/Headless.h"

namespace {

using testing_support::Headless;

const eng::SoundBank& bank() {
    static const eng::SoundBank b = eng::SoundBank::synthesize();
    return b;
}

float peak(const std::vector<float>& s) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    return m;
}

float peak(const eng::SoundClip& c) {
    float m = 0;
    for (std::size_t i = 0; i < c.samples.size(); ++i) m = std::max(m, std::fabs(c.at(i)));
    return m;
}

TEST(SoundBank, EveryNamedSoundIsMadeAudibleAndInRange) {
    for (const char* name :
         {"engine", "coin", "disc", "powerup", "crash", "click", "rewind", "whoosh", "banner", "music"}) {
        SCOPED_TRACE(name);
        const eng::SoundClip* c = bank().find(name);
        ASSERT_NE(c, nullptr);
        EXPECT_GT(c->samples.size(), 1000u);
        EXPECT_GT(peak(*c), 0.2f);
        EXPECT_LE(peak(*c), 1.0f);
    }
    EXPECT_EQ(bank().find("nope"), nullptr);
    // The loops are seamless: the wrap-around step is no bigger than the steps inside.
    for (const char* name : {"engine", "music"}) {
        const eng::SoundClip& c = *bank().find(name);
        const std::size_t n = c.samples.size();
        float biggest = 0;
        for (std::size_t i = 1; i < n; ++i) biggest = std::max(biggest, std::fabs(c.at(i) - c.at(i - 1)));
        EXPECT_LE(std::fabs(c.at(0) - c.at(n - 1)), biggest) << name;
    }
}

/// A scene with audio sources and a mixer driven by hand (the test is the audio thread).
struct Fixture {
    Headless h;
    eng::Mixer mixer{bank(), 48000};
    std::vector<float> out;

    Fixture() {
        h.load([](eng::Scene&) {});
    }
    eng::AudioSource& source(const char* clip, bool loop = false) {
        auto& s = h.scene().create(clip).add<eng::AudioSource>();
        s.clip = clip;
        s.loop = loop;
        return s;
    }
    /// One game frame of `seconds`: sync, then the audio side mixes that much.
    void frame(float seconds = 1.0f / 60, float master = 1.0f) {
        mixer.sync(h.engine.scene(), master);
        const int frames = static_cast<int>(seconds * 48000);
        out.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
        mixer.render(out.data(), frames, 2);
    }
};

TEST(Mixer, AOneShotEndsAndItsSourceStopsPlaying) {
    Fixture f;
    auto& coin = f.source("coin");
    coin.play();
    f.frame();
    EXPECT_TRUE(coin.isPlaying());
    EXPECT_GT(peak(f.out), 0.01f);
    EXPECT_EQ(f.mixer.voices(), 1u);
    for (int i = 0; i < 30; ++i) f.frame(); // half a second: longer than the coin sound
    EXPECT_FALSE(coin.isPlaying());
    f.frame();
    EXPECT_EQ(f.mixer.voices(), 0u);
    EXPECT_FLOAT_EQ(peak(f.out), 0.0f);
}

TEST(Mixer, LoopsPlayOnUntilStopped) {
    Fixture f;
    auto& engine = f.source("engine", true);
    engine.play();
    for (int i = 0; i < 180; ++i) f.frame(); // three seconds, past the loop's length
    EXPECT_TRUE(engine.isPlaying());
    EXPECT_GT(peak(f.out), 0.01f);
    engine.stop();
    f.frame();
    EXPECT_EQ(f.mixer.voices(), 0u);
    EXPECT_FLOAT_EQ(peak(f.out), 0.0f);
}

TEST(Mixer, PlayingAgainRestartsTheSoundSoItEndsLater) {
    Fixture f;
    auto& coin = f.source("coin");
    coin.play();
    for (int i = 0; i < 15; ++i) f.frame(); // 0.25 s in, nearly over
    coin.play();
    for (int i = 0; i < 10; ++i) f.frame(); // the first play would have ended by now
    EXPECT_TRUE(coin.isPlaying());
    for (int i = 0; i < 20; ++i) f.frame();
    EXPECT_FALSE(coin.isPlaying());
}

TEST(Mixer, PauseHoldsTheSoundSilentAndUnpauseContinues) {
    Fixture f;
    auto& crash = f.source("crash");
    crash.play();
    f.frame();
    crash.pause();
    for (int i = 0; i < 120; ++i) f.frame(); // far longer than the crash sound
    EXPECT_TRUE(crash.paused());
    EXPECT_FLOAT_EQ(peak(f.out), 0.0f);
    crash.unPause();
    f.frame();
    EXPECT_TRUE(crash.isPlaying());
    EXPECT_GT(peak(f.out), 0.0f);
}

TEST(Mixer, VolumeMasterVolumeAndHiddenObjectsScaleTheSoundNotTheState) {
    Fixture f;
    auto& engine = f.source("engine", true);
    engine.play();
    for (int i = 0; i < 3; ++i) f.frame();
    const float loud = peak(f.out);
    engine.volume = 0.25f;
    f.frame(); // the gain ramps over one block
    f.frame();
    EXPECT_NEAR(peak(f.out), std::tanh(std::atanh(loud) * 0.25f), 0.05f);
    f.frame(1.0f / 60, 0.0f);
    f.frame(1.0f / 60, 0.0f);
    EXPECT_FLOAT_EQ(peak(f.out), 0.0f);
    EXPECT_TRUE(engine.isPlaying());
    // A one-shot on a hidden object still ends on time, silently.
    auto& coin = f.source("coin");
    coin.play();
    coin.object().setActive(false);
    for (int i = 0; i < 30; ++i) f.frame(1.0f / 60, 0.0f);
    EXPECT_FALSE(coin.isPlaying());
}

TEST(Mixer, PitchSpeedsTheSoundUp) {
    Fixture f;
    auto& a = f.source("coin");
    a.pitch = 2.0f;
    a.play();
    for (int i = 0; i < 12; ++i) f.frame(); // 0.2 s: a 0.32 s sound at double speed is over
    EXPECT_FALSE(a.isPlaying());
}

TEST(Mixer, UnknownClipsEndAtOnceAndDestroyedSourcesAreForgotten) {
    Fixture f;
    auto& odd = f.source("no-such-sound");
    odd.play();
    f.frame();
    f.frame();
    EXPECT_FALSE(odd.isPlaying());
    auto& engine = f.source("engine", true);
    engine.play();
    f.frame();
    EXPECT_EQ(f.mixer.voices(), 1u);
    f.h.scene().destroy(engine.object());
    f.h.run(1); // the destroy lands at the end of the frame
    f.frame();
    EXPECT_EQ(f.mixer.voices(), 0u);
    EXPECT_EQ(f.mixer.liveSources(), 0u);
}

TEST(Mixer, ASceneChangeSilencesTheOldScenesSources) {
    Fixture f;
    f.source("music", true).play();
    f.frame();
    EXPECT_EQ(f.mixer.voices(), 1u);
    f.h.load([](eng::Scene&) {}, 1);
    f.frame();
    EXPECT_EQ(f.mixer.voices(), 0u);
}

TEST(AudioOutput, WithNoDeviceTheStateRunsOnTheGameThread) {
    Headless h;
    h.load([](eng::Scene&) {});
    auto& coin = h.scene().create("c").add<eng::AudioSource>();
    coin.clip = "coin";
    eng::AudioOutput out; // never opened: silent
    coin.play();
    for (int i = 0; i < 40 && coin.isPlaying(); ++i) out.frame(h.engine.scene(), 1.0f, 1.0f / 60);
    EXPECT_FALSE(coin.isPlaying());
}

TEST(AudioOutput, ASoundStartedWhileTheBankIsMadeInTheBackgroundPlaysOnceItIsThere) {
    Headless h;
    h.load([](eng::Scene&) {});
    auto& coin = h.scene().create("c").add<eng::AudioSource>();
    coin.clip = "coin";
    eng::AudioOutput out(eng::AudioOutput::Synthesis::Background);
    coin.play();
    out.frame(h.engine.scene(), 1.0f, 1.0f / 60); // not started: nothing changes
    EXPECT_FALSE(out.ready());
    out.startSynthesis();
    out.frame(h.engine.scene(), 1.0f, 1.0f / 60); // the bank may not be there yet
    EXPECT_TRUE(coin.isPlaying());
    EXPECT_EQ(out.mixer().bank().clips().size(), bank().clips().size()); // waits for the bank
    ASSERT_TRUE(out.ready());
    for (int i = 0; i < 40 && coin.isPlaying(); ++i) out.frame(h.engine.scene(), 1.0f, 1.0f / 60);
    EXPECT_FALSE(coin.isPlaying()) << "the one-shot never played";
}

TEST(AudioOutput, TheDummyDriverPlaysInRealTime) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Headless h;
    h.load([](eng::Scene&) {});
    auto& coin = h.scene().create("c").add<eng::AudioSource>();
    coin.clip = "coin";
    eng::AudioOutput out;
    std::string note;
    out.open(note);
    ASSERT_TRUE(out.hasDevice()) << note;
    EXPECT_EQ(out.driver(), "dummy");
    coin.play();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (coin.isPlaying() && std::chrono::steady_clock::now() < until) {
        out.frame(h.engine.scene(), 1.0f, 1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(coin.isPlaying());
    out.close();
    if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
}

} // namespace
