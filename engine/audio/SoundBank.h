#pragma once
// Every sound of the game, synthesised at start-up: no sound files ship with the game.
//
//   engine   a buzzy two-stroke loop; the source's pitch sets its revs
//   coin, disc, powerup, crash, click, rewind, whoosh, banner   one-shots
//   music    a short synth loop
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct SoundClip {
    std::string name;
    /// Mono samples in -1..1 at the bank's sample rate.
    std::vector<float> samples;
    /// Made to loop seamlessly (the last sample runs into the first).
    bool seamless = false;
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
