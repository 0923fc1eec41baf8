#pragma once
// A particle effect (speed lines, coin bursts, flight effect, explosion). The renderer
// simulates and draws the particles; this is the state the game sets.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class ParticleEffect : public Component {
public:
    enum class Kind { Burst, SpeedLines, Sparkle, Flame, Smoke, Explosion };
    Kind kind = Kind::Burst;
    Vec4 color{1.0f, 0.9f, 0.3f, 1.0f};
    /// Particles of one burst, or per second for continuous effects (before quality scaling).
    int count = 40;
    /// Continuous effects emit while playing; bursts emit once per play.
    bool continuous = false;
    float lifetime = 0.6f;
    float speed = 6.0f;
    float size = 0.3f;
    bool playOnStart = false;

    void play() {
        playing_ = true;
        ++serial_;
    }
    void stop() { playing_ = false; }
    [[nodiscard]] bool isPlaying() const { return playing_; }
    /// Changes at each `play` (the renderer starts a new burst).
    [[nodiscard]] std::uint32_t playSerial() const { return serial_; }

protected:
    void onAttached() override {
        if (playOnStart) play();
    }

private:
    bool playing_ = false;
    std::uint32_t serial_ = 0;
};

} // namespace eng
