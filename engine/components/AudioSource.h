#pragma once
// A sound the game plays. The mixer (front end) reads this state; headless it is the state.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace eng {

class AudioSource : public Component {
public:
    /// Name of a synthesised sound ("engine", "coin", "disc", "powerup", "crash", "click", "rewind"...).
    std::string clip;
    bool loop = false;
    float volume = 1.0f;
    /// Background music: scaled by the music volume (AudioSettings) as well.
    bool music = false;
    float pitch = 1.0f;
    /// What the sound tells, shown on screen each time it plays (for players who cannot
    /// hear it; game/interface/SoundCaptions.h); empty for sounds that tell nothing new.
    std::string caption;

    /// Plays from the beginning (also when already playing).
    void play() {
        playing_ = true;
        paused_ = false;
        ++serial_;
    }
    void stop() {
        playing_ = false;
        paused_ = false;
    }
    /// Holds the sound where it is; `play` or `unPause` continue.
    void pause() {
        if (playing_) paused_ = true;
    }
    void unPause() { paused_ = false; }
    /// Playing and not paused. A one-shot sound ends when the mixer reports it finished.
    [[nodiscard]] bool isPlaying() const { return playing_ && !paused_; }
    [[nodiscard]] bool paused() const { return paused_; }
    /// Changes each time `play` restarts the sound (the mixer restarts its voice).
    [[nodiscard]] std::uint32_t playSerial() const { return serial_; }
    /// The mixer calls this when a one-shot sound has played to its end.
    void finished(std::uint32_t serial) {
        if (serial == serial_ && !loop) playing_ = false;
    }

private:
    bool playing_ = false;
    bool paused_ = false;
    std::uint32_t serial_ = 0;
};

} // namespace eng
