#pragma once
// Every sound of the game, synthesised at start-up: no sound files ship with the game.
//
//   engine   a buzzy two-stroke loop; the source's pitch sets its revs
//   coin, disc, powerup, crash, click, rewind, whoosh, banner   one-shots
//   music    a short synth loop
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct SoundClip {
    /// Full scale of a stored sample.
    static constexpr float kFullScale = 32767.0f;

    std::string name;
    /// Mono samples at the bank's sample rate, 16-bit (kFullScale is 1): half the memory of
    /// floats, and as fine as the sound the player hears.
    std::vector<std::int16_t> samples;
    /// Made to loop seamlessly (the last sample runs into the first).
    bool seamless = false;

    /// Sample `i` in -1..1.
    [[nodiscard]] float at(std::size_t i) const { return static_cast<float>(samples[i]) / kFullScale; }
};

class SoundBank {
public:
    static constexpr int kDefaultRate = 44100;

    /// Synthesises every clip at `sampleRate` samples per second.
    static SoundBank synthesize(int sampleRate = kDefaultRate);

    [[nodiscard]] int sampleRate() const { return rate_; }
    [[nodiscard]] const std::vector<SoundClip>& clips() const { return clips_; }
    /// Index of the clip with this name, or -1.
    [[nodiscard]] int index(std::string_view name) const;
    [[nodiscard]] const SoundClip* find(std::string_view name) const;

private:
    int rate_ = kDefaultRate;
    std::vector<SoundClip> clips_;
};

} // namespace eng
