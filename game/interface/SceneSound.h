#pragma once
// The player's sound and tilt settings, applied in every scene that carries this behaviour
// (the menu and the runs), and the scene's music loop. Every frame, after every per-frame
// step: the player's master and music volumes from the settings panel ("mastervolume",
// "musicvolume"), the music silent while the sound is switched off ("music" 1, the in-run
// sound button), and the tilt zero point and inversion ("tiltzero", "inverttilt") handed
// to the input. The master volume that pause and the sound button set stays theirs; these
// levels multiply it.
#include "engine/components/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Default music level of a fresh save.
inline constexpr float kDefaultMusicVolume = 0.7f;

class SceneSound : public eng::Behaviour {
public:
    eng::Ref<eng::AudioSource> music; ///< the looping music, or empty

    /// Starts the music.
    void start() override;
    /// Applies the stored levels and calibration.
    void lateUpdate() override;
};

/// Adds a looping music source ("music" clip) and a SceneSound to `scene`.
SceneSound& addSceneSound(eng::Scene& scene);

} // namespace game
