#pragma once
// Plays the scene's audio sources. The game thread calls `sync` once a frame: it reads
// every AudioSource (play serial, stop, pause, pitch, volume, loop, shown or not) and the
// master volume, hands that picture to the audio side, and tells sources whose one-shot
// has ended (`AudioSource::finished`). The audio side (`render`, on the device's thread)
// turns the picture into voices and mixes them.
//
// The two sides share two short lists behind one mutex; the audio side only ever
// try-locks it (keeping the last picture when the game holds it), and the game side holds
// it for a swap, so neither waits on the other for more than a moment.
//
// A source that is playing on a hidden or disabled object keeps playing silently (so a
// one-shot still ends); a source with an unknown clip is silent and ends at once.
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/audio/SoundBank.h"

namespace eng {

class AudioSource;
class Scene;
struct Life;

class Mixer {
public:
    /// Mixes `bank` for an output of `outputRate` frames per second.
    Mixer(const SoundBank& bank, int outputRate);

    // Game thread ---------------------------------------------------------------------
    /// Reads the scene's sources (none when `scene` is null) and reports ended one-shots.
    void sync(Scene* scene, float masterVolume);
    /// Sources seen at the last sync that are playing or paused.
    [[nodiscard]] std::size_t liveSources() const { return liveSources_; }

    // Audio thread --------------------------------------------------------------------
    /// Mixes `frames` frames of `channels` interleaved floats into `out` (overwritten);
    /// with `out` null the voices only advance (no device: the state runs on).
    void render(float* out, int frames, int channels);
    /// Voices alive on the audio side after the last render (tests).
    [[nodiscard]] std::size_t voices() const { return voices_.size(); }

    [[nodiscard]] int outputRate() const { return rate_; }
    [[nodiscard]] const SoundBank& bank() const { return *bank_; }

private:
    struct Command {
        std::uint64_t id = 0;
        int clip = -1;
        std::uint32_t serial = 0;
        bool paused = false;
        bool loop = false;
        float gain = 0;
        float pitch = 1;
    };
    struct Voice {
        Command cmd;
        double pos = 0;
        float currentGain = 0;
        bool ended = false;
    };
    struct Ended {
        std::uint64_t id;
        std::uint32_t serial;
    };
    struct Tracked {
        AudioSource* source;
        std::weak_ptr<Life> life;
        std::uint64_t id;
    };

    std::uint64_t idOf(AudioSource& s);
    void applyPicture();
    void mixVoice(Voice& v, float* out, int frames, int channels);

    const SoundBank* bank_;
    int rate_;
    double rateRatio_;

    // game side
    std::unordered_map<const AudioSource*, Tracked> tracked_;
    std::unordered_map<std::uint64_t, const AudioSource*> byId_;
    std::uint64_t nextId_ = 1;
    std::size_t liveSources_ = 0;
    std::vector<Command> outgoing_;
    std::vector<Ended> ended_;

    // shared
    std::mutex mutex_;
    std::vector<Command> posted_;
    bool fresh_ = false;
    std::vector<Ended> endedShared_;

    // audio side
    std::vector<Command> picture_;
    std::vector<Voice> voices_;
    std::vector<Ended> endedLocal_;
};

} // namespace eng
