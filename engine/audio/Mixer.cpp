/*
 * Turns the scene's audio sources into mixed samples across two threads. Each sync lists the
 * playing and paused sources as commands and posts the list; the next render that gets the lock
 * swaps it in, matches it with the running voices and mixes them. Ended one-shots travel back the
 * other way, from `endedLocal_` through `endedShared_` to the next sync. Sources are known to the
 * audio side by number, never by pointer, so it cannot touch an object that the game has
 * destroyed.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/components/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

namespace {
// Above zero so that a voice always moves forward and a one-shot reaches its end.
constexpr float kMinPitch = 0.05f;
constexpr float kMaxPitch = 4.0f;

// Compares ownership rather than pointers, which also works when the weak side has expired.
bool sameLife(const std::weak_ptr<Life>& a, const std::shared_ptr<Life>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}
} // namespace

// `rateRatio_` is how many bank samples pass per output frame at pitch 1: a 24000 bank on a 48000
// output gives 0.5. A rate of 0 or less falls back to the bank's own.
Mixer::Mixer(const SoundBank& bank, int outputRate)
    : bank_(&bank), rate_(outputRate > 0 ? outputRate : bank.sampleRate()),
      rateRatio_(static_cast<double>(bank.sampleRate()) / static_cast<double>(rate_)) {}

// Gives the source its number, the same one for as long as it lives. An address alone is not
// enough, as a new source may be allocated where an old one was, so the life must match too.
std::uint64_t Mixer::idOf(AudioSource& s) {
    auto it = tracked_.find(&s);
    const std::shared_ptr<Life> life = s.life();
    if (it != tracked_.end() && sameLife(it->second.life, life) && !it->second.life.expired()) return it->second.id;
    if (it != tracked_.end()) byId_.erase(it->second.id); // a new source at an old address
    const std::uint64_t id = nextId_++;
    tracked_[&s] = Tracked{&s, life, id};
    byId_[id] = &s;
    return id;
}

void Mixer::sync(Scene* scene, float masterVolume) {
    // Forget sources whose objects are gone.
    for (auto it = tracked_.begin(); it != tracked_.end();) {
        if (it->second.life.expired()) {
            byId_.erase(it->second.id);
            it = tracked_.erase(it);
        } else {
            ++it;
        }
    }
    // A master or music level that is not a number counts as full, whereas a source's own volume
    // below counts as 0.
    auto level = [](float v) { return std::clamp(std::isfinite(v) ? v : 1.0f, 0.0f, 1.0f); };
    float master = level(masterVolume);
    float music = 1.0f;
    if (scene) {
        const AudioSettings& levels = scene->engine().audio();
        master *= level(levels.playerVolume);
        music = level(levels.musicVolume);
    }
    outgoing_.clear();
    if (scene) {
        for (AudioSource* s : scene->all<AudioSource>()) {
            // A stopped source is left out of the list, and that is what removes its voice in
            // applyPicture.
            if (!s->isPlaying() && !s->paused()) continue;
            Command c;
            c.id = idOf(*s);
            c.clip = bank_->index(s->clip);
            c.serial = s->playSerial();
            c.paused = s->paused();
            c.loop = s->loop;
            const float vol = std::isfinite(s->volume) ? std::clamp(s->volume, 0.0f, 1.0f) : 0.0f;
            c.gain = s->isActiveAndEnabled() ? vol * master * (s->music ? music : 1.0f) : 0.0f;
            c.pitch = std::isfinite(s->pitch) ? std::clamp(s->pitch, kMinPitch, kMaxPitch) : 1.0f;
            outgoing_.push_back(c);
        }
    }
    liveSources_ = outgoing_.size();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Only swaps happen under the lock, which keeps it short and reuses the vectors' memory.
        posted_.swap(outgoing_);
        fresh_ = true;
        ended_.swap(endedShared_);
        endedShared_.clear();
    }
    // Done after the lock is released, so the audio thread is not shut out while sources react. An
    // end whose source has been forgotten meanwhile is dropped.
    for (const Ended& e : ended_) {
        auto it = byId_.find(e.id);
        if (it == byId_.end()) continue;
        const Tracked& t = tracked_.at(it->second);
        if (!t.life.expired()) t.source->finished(e.serial);
    }
    ended_.clear();
}

// Rebuilds the voices from the picture. The same serial and clip keep position, gain and the ended
// mark, so a finished one-shot does not start over while its source is still listed; a new serial
// starts from the beginning.
void Mixer::applyPicture() {
    std::vector<Voice> next;
    next.reserve(picture_.size());
    for (const Command& c : picture_) {
        auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.cmd.id == c.id; });
        if (it != voices_.end() && it->cmd.serial == c.serial && it->cmd.clip == c.clip) {
            Voice v = *it;
            v.cmd = c;
            next.push_back(v);
        } else {
            Voice v;
            v.cmd = c;
            next.push_back(v);
        }
    }
    voices_.swap(next);
}

void Mixer::mixVoice(Voice& v, float* out, int frames, int channels) {
    if (v.ended) return;
    if (v.cmd.clip < 0) { // unknown clip: silent, and a one-shot ends at once
        if (!v.cmd.loop) {
            v.ended = true;
            endedLocal_.push_back({v.cmd.id, v.cmd.serial});
        }
        return;
    }
    if (v.cmd.paused) return;
    const SoundClip& clip = bank_->clips()[static_cast<std::size_t>(v.cmd.clip)];
    const std::size_t n = clip.samples.size();
    const double len = static_cast<double>(n);
    if (len < 2) {
        v.ended = !v.cmd.loop;
        return;
    }
    // Samples to advance per output frame: pitch 2 with a ratio of 0.5 gives 1.
    const double step = v.cmd.pitch * rateRatio_;
    const float target = v.cmd.gain;
    const float g0 = v.currentGain;
    for (int f = 0; f < frames; ++f) {
        // Checked before the samples are read, so the index stays inside the clip. A loop keeps
        // its overshoot: position 101.5 in 100 samples becomes 1.5.
        if (v.pos >= len) {
            if (v.cmd.loop) {
                v.pos = std::fmod(v.pos, len);
            } else {
                v.ended = true;
                endedLocal_.push_back({v.cmd.id, v.cmd.serial});
                break;
            }
        }
        if (out) {
            const std::size_t i = static_cast<std::size_t>(v.pos);
            const float t = static_cast<float>(v.pos - static_cast<double>(i));
            const float a = clip.at(i);
            // Past the last sample a loop blends towards its first one and a one-shot towards
            // silence.
            const float b = (i + 1 < n) ? clip.at(i + 1) : (v.cmd.loop ? clip.at(0) : 0.0f);
            // Ramp the gain over the block so volume changes never click.
            const float g = g0 + (target - g0) * (static_cast<float>(f + 1) / static_cast<float>(frames));
            const float x = (a + (b - a) * t) * g;
            for (int c = 0; c < channels; ++c) out[f * channels + c] += x;
        }
        v.pos += step;
    }
    // The next block's ramp starts here. A new voice starts at 0, so it fades in over its first
    // block.
    v.currentGain = target;
}

void Mixer::render(float* out, int frames, int channels) {
    if (frames <= 0) return;
    {
        // If the game holds the lock, the old picture plays on and the ended list waits for a
        // later try.
        std::unique_lock<std::mutex> lock(mutex_, std::try_to_lock);
        if (lock.owns_lock()) {
            if (fresh_) {
                picture_.swap(posted_);
                fresh_ = false;
                applyPicture();
            }
            endedShared_.insert(endedShared_.end(), endedLocal_.begin(), endedLocal_.end());
            endedLocal_.clear();
        }
    }
    if (out) std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * channels, 0.0f);
    for (Voice& v : voices_) mixVoice(v, out, frames, channels);
    if (!endedLocal_.empty()) { // hand ended one-shots over now if the game is not syncing
        std::unique_lock<std::mutex> lock(mutex_, std::try_to_lock);
        if (lock.owns_lock()) {
            endedShared_.insert(endedShared_.end(), endedLocal_.begin(), endedLocal_.end());
            endedLocal_.clear();
        }
    }
    // Bends the sum of all voices smoothly into -1..1 instead of cutting it off: 1.0 becomes about
    // 0.76.
    if (out)
        for (int i = 0; i < frames * channels; ++i) out[i] = std::tanh(out[i]);
}

} // namespace eng
