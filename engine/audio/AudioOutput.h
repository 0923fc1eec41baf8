#pragma once
// The sound device: synthesises the bank, opens SDL audio and runs the mixer on it.
// Without a device it tries SDL's dummy driver, and failing that runs the mixer's state
// on the game thread, so the game behaves the same with or without sound.
//
// The bank can be synthesised on a worker thread (the window starts that once its first
// frame is on screen, which waits for no sound): until it is ready, frames leave the
// scene's sources untouched, and sounds started meanwhile begin once it is.
#include <cstdint>
#include <future>
#include <memory>
#include <string>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"

namespace eng {

class Scene;

class AudioOutput {
public:
    enum class Synthesis {
        Now,        ///< in the constructor
        Background, ///< on a worker thread, started by startSynthesis (or open, or mixer)
    };

    explicit AudioOutput(Synthesis synthesis = Synthesis::Now);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    /// Starts the background synthesis; does nothing when it has started or was not asked for.
    void startSynthesis();
    /// Opens the default device, else the dummy driver, waiting for the bank first. False
    /// (with one line in `note`) when sound is off; the output then runs silent and is
    /// still usable.
    bool open(std::string& note);
    void close();
    /// Once per frame on the game thread: `realSeconds` is the real frame time (for the
    /// silent run's clock). Does nothing while the bank is still being synthesised.
    void frame(Scene* scene, float masterVolume, float realSeconds);

    /// The bank is synthesised and the mixer exists.
    [[nodiscard]] bool ready();
    /// A real or dummy device is running the mixer.
    [[nodiscard]] bool hasDevice() const { return device_ != 0; }
    /// Name of the SDL audio driver in use, or "none".
    [[nodiscard]] const std::string& driver() const { return driver_; }
    /// The mixer (waits for the bank).
    [[nodiscard]] Mixer& mixer();

private:
    static void callback(void* self, std::uint8_t* stream, int bytes);
    bool tryOpen(std::string& why);
    /// Takes the synthesised bank once it is there; `wait` blocks until it is.
    void adoptBank(bool wait);

    SoundBank bank_;
    bool background_ = false;
    std::future<SoundBank> pending_;
    std::unique_ptr<Mixer> mixer_;
    std::uint32_t device_ = 0;
    int channels_ = 2;
    bool subsystem_ = false;
    double carry_ = 0.0;
    std::string driver_ = "none";
};

} // namespace eng
