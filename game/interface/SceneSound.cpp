/*
 * Reads the stored sound and tilt settings anew each frame and hands them to the audio settings
 * and the input, so a change made in a settings panel takes effect without any notification. Each
 * value is checked for range on the way, and the store is only read.
 */
#include "game/interface/SceneSound.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "game/state/StoredKeys.h"

namespace game {

namespace {
// NaN fails every comparison and would pass through the clamp, so it takes the fallback, as
// infinity does; 1.8 becomes 1.
float level(float v, float fallback) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : fallback; }
} // namespace

void SceneSound::start() {
    if (music) music->play();
}

void SceneSound::lateUpdate() {
    const eng::SettingsStore& s = store();
    eng::AudioSettings& audio = engine().audio();
    audio.playerVolume = level(s.getFloat(keys::kMasterVolume, 1.0f), 1.0f);
    const bool soundOff = s.getInt(keys::kMusic) == 1;
    // Switching the sound off leaves the stored music level alone, so the same level returns
    // afterwards.
    audio.musicVolume =
        soundOff ? 0.0f : level(s.getFloat(keys::kMusicVolume, kDefaultMusicVolume), kDefaultMusicVolume);
    const float zero = s.getFloat(keys::kTiltZero);
    input().setTiltCalibration(std::isfinite(zero) ? std::clamp(zero, -1.0f, 1.0f) : 0.0f,
                               s.getInt(keys::kInvertTilt) == 1);
}

SceneSound& addSceneSound(eng::Scene& scene) {
    eng::GameObject& o = scene.create("Music");
    auto& source = o.add<eng::AudioSource>();
    source.clip = "music";
    source.loop = true;
    source.music = true;
    source.volume = 0.5f;
    auto& sound = o.add<SceneSound>();
    sound.music = &source;
    return sound;
}

} // namespace game
