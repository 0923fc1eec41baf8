/*
 * Owns the sound bank, the mixer and the SDL device, and decides who drives the mixer. With a
 * device open, SDL's thread calls render through the callback; without one, frame renders to
 * nowhere on the game thread so that voices still advance. Whichever way the bank is made, the
 * mixer is created after it, and a non-null `mixer_` is the mark that sound is ready.
 */
#include "engine/audio/AudioOutput.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>

#include "engine/core/Aside.h"
#include "engine/platform/QuietStderr.h"

namespace eng {

AudioOutput::AudioOutput(Synthesis synthesis) {
    if (synthesis == Synthesis::Background) {
        background_ = true;
        return;
    }
    bank_ = SoundBank::synthesize();
    mixer_ = std::make_unique<Mixer>(bank_, bank_.sampleRate());
}

void AudioOutput::startSynthesis() {
    // Returns if the bank was made in the constructor, has been adopted or is already on its way,
    // so the work is started once.
    if (!background_ || mixer_ || pending_.valid()) return;
    pending_ = startAside([] { return SoundBank::synthesize(); });
}

AudioOutput::~AudioOutput() {
    // The device goes first, since its callback uses the mixer and bank that are destroyed after
    // this body.
    close();
    if (pending_.valid()) pending_.wait();
}

void AudioOutput::adoptBank(bool wait) {
    if (mixer_) return;
    if (wait) startSynthesis();
    if (!pending_.valid()) return;
    if (!wait && pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // get() empties the future, so from here on `mixer_` alone tells that the bank is there. The
    // mixer keeps a pointer to `bank_`, which must therefore be filled first and stay in place.
    bank_ = pending_.get();
    mixer_ = std::make_unique<Mixer>(bank_, bank_.sampleRate());
}

bool AudioOutput::ready() {
    adoptBank(false);
    return mixer_ != nullptr;
}

Mixer& AudioOutput::mixer() {
    adoptBank(true);
    return *mixer_;
}

void AudioOutput::callback(void* self, std::uint8_t* stream, int bytes) {
    auto* out = static_cast<AudioOutput*>(self);
    // Bytes to frames: 4096 bytes of 4-byte floats in 2 channels are 512 frames.
    const int frames = bytes / static_cast<int>(sizeof(float)) / out->channels_;
    out->mixer_->render(reinterpret_cast<float*>(stream), frames, out->channels_);
}

bool AudioOutput::tryOpen(std::string& why) {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    subsystem_ = true;
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = &AudioOutput::callback;
    want.userdata = this;
    // The mixer runs at whatever rate the device likes; format and layout stay ours.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        return false;
    }
    channels_ = have.channels;
    // A new mixer replaces the old one to match the device's rate, so references taken from
    // mixer() before this are dead. SDL opens devices paused, so the callback cannot run until the
    // unpause below.
    mixer_ = std::make_unique<Mixer>(bank_, have.freq);
    const char* d = SDL_GetCurrentAudioDriver();
    driver_ = d ? d : "unknown";
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

bool AudioOutput::open(std::string& note) {
    if (device_) return true;
    adoptBank(true); // the device's callback mixes from the first moment
    std::string why;
    if (tryOpen(why)) return true;
    const char* chosen = std::getenv("SDL_AUDIODRIVER");
    // A driver named in the environment is respected: the dummy is tried only when none was
    // chosen.
    if (!chosen || !*chosen) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        std::string dummyWhy;
        if (tryOpen(dummyWhy)) {
            note = "no audio device (" + why + "); running silent";
            return false;
        }
    }
    note = "no audio device (" + why + "); running silent";
    return false;
}

void AudioOutput::close() {
    if (device_) {
        SDL_CloseAudioDevice(device_); // waits for the callback to return
        device_ = 0;
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
    driver_ = "none";
}

void AudioOutput::frame(Scene* scene, float masterVolume, float realSeconds) {
    if (!ready()) return;
    mixer_->sync(scene, masterVolume);
    if (device_) return;
    // No device: advance the voices by the frame's real time so one-shots end on time.
    carry_ += static_cast<double>(realSeconds) * mixer_->outputRate();
    const int frames = static_cast<int>(carry_);
    carry_ -= frames;
    mixer_->render(nullptr, frames, channels_);
}

} // namespace eng
