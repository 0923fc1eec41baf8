/*
 * Computes the game's sounds from oscillators, noise, filters and envelopes, so no audio files are
 * read. Each generator fills a float buffer, scales it to a chosen peak and stores it in 16 bits.
 * One-shots get short fades at both ends before they are stored; the engine and music loops skip
 * the fades, which would be heard as a dip at each repeat, and instead run their filters through
 * the loop once beforehand. Noise starts from a fixed seed, so the same rate gives the same bank
 * each time.
 */
#include "engine/audio/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

namespace {

constexpr float kTau = 6.28318530718f;

/// Deterministic white noise in -1..1.
class Noise {
public:
    // Xorshift step. The low 24 bits, 0 to 16777215, are divided to give 0..2 and then moved down
    // to -1..1.
    float next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return static_cast<float>(s_ & 0xFFFFFF) / 8388607.5f - 1.0f;
    }

private:
    // Must not be zero: shifts and xors of zero stay zero, and the noise would be a constant.
    std::uint32_t s_ = 0x9E3779B9u;
};

/// One-pole low-pass filter.
class LowPass {
public:
    LowPass(float cutoffHz, float rate) { set(cutoffHz, rate); }
    // The share of the distance to the input covered per sample: 2600 Hz at 48000 gives about
    // 0.29. The filter's memory is left alone, so the cutoff can be changed during a sound without
    // a jump.
    void set(float cutoffHz, float rate) { a_ = 1.0f - std::exp(-kTau * cutoffHz / rate); }
    float operator()(float x) { return y_ += a_ * (x - y_); }

private:
    float a_ = 1, y_ = 0;
};

/// Band-pass (state-variable) filter for noise sweeps.
class BandPass {
public:
    float operator()(float x, float centreHz, float rate, float q = 2.0f) {
        // The centre is capped at a fifth of the sample rate, which holds `f` to about 1.18; this
        // filter becomes unstable when `f` grows too large. A higher `q` means less damping and a
        // narrower band.
        const float f = 2.0f * std::sin(3.14159265f * std::min(centreHz, rate * 0.2f) / rate);
        low_ += f * band_;
        const float high = x - low_ - band_ / q;
        band_ += f * high;
        return band_;
    }

private:
    float low_ = 0, band_ = 0;
};

// The wave shapes take their phase in cycles, not radians, and repeat with each whole number:
// saw(0.25) and saw(1.25) are both -0.5.
float frac(float x) { return x - std::floor(x); }
float saw(float phase) { return 2.0f * frac(phase) - 1.0f; }
float square(float phase) { return frac(phase) < 0.5f ? 1.0f : -1.0f; }
float triangle(float phase) { return 4.0f * std::fabs(frac(phase) - 0.5f) - 1.0f; }
/// Attack-then-exponential-decay envelope.
float envelope(float t, float attack, float decay) {
    // Rises from 0 to 1 over `attack`, then falls to about 0.37 after each further `decay`
    // seconds.
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

void normalize(std::vector<float>& s, float peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    // A silent buffer is left as it is, since there is no peak to divide by.
    if (m <= 0) return;
    for (float& v : s) v *= peak / m;
}

/// Short fades at both ends so a one-shot never clicks.
void fadeEnds(std::vector<float>& s, int rate) {
    // At most 1/400 of a second, 120 samples at 48000, and never more than a quarter of the clip,
    // so the two fades cannot overlap. For a tiny clip this is 0 and the loop does not run.
    const std::size_t n = std::min<std::size_t>(s.size() / 4, static_cast<std::size_t>(rate / 400));
    for (std::size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

/// The clip of synthesised samples `s` (in -1..1), stored in 16 bits.
SoundClip clipOf(const char* name, const std::vector<float>& s, bool seamless = false) {
    SoundClip c{name, std::vector<std::int16_t>(s.size()), seamless};
    // Clamped before scaling, so a stray value beyond full level is held there instead of wrapping
    // to the opposite sign.
    for (std::size_t i = 0; i < s.size(); ++i)
        c.samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(s[i], -1.0f, 1.0f) * SoundClip::kFullScale));
    return c;
}

std::vector<float> buffer(float seconds, int rate) {
    return std::vector<float>(static_cast<std::size_t>(seconds * static_cast<float>(rate)), 0.0f);
}

/// The two-stroke: a firing pulse each revolution, rich in harmonics, with a rasp of
/// noise on every stroke. Whole periods, so the loop has no seam.
SoundClip engineLoop(int rate) {
    // Whole samples per firing, 480 at 48000. The 60 periods then make exactly 28800 samples, and
    // the wave ends where it began. At 22050 the period is cut to 220 samples, which raises the
    // pitch slightly.
    const int period = rate / 100; // 100 firings a second at pitch 1
    const int periods = 60;
    std::vector<float> s(static_cast<std::size_t>(period * periods));
    Noise noise;
    LowPass tone(2600.0f, float(rate)), rasp(1800.0f, float(rate));
    for (int pass = 0; pass < 2; ++pass) { // the second pass starts with settled filters
        for (std::size_t i = 0; i < s.size(); ++i) {
            const float ph = static_cast<float>(i % period) / static_cast<float>(period);
            // Three quick saw cycles that die away within the firing: halfway through, the factor
            // is down to about 0.03.
            const float pulse = std::exp(-ph * 7.0f) * saw(ph * 3.0f) * 0.9f;
            const float body = 0.45f * saw(ph) + 0.25f * square(ph * 2.0f);
            const float r = rasp(noise.next()) * std::exp(-ph * 5.0f) * 0.7f;
            const float x = tone(pulse + body) + r;
            s[i] = std::tanh(1.8f * x);
        }
    }
    normalize(s, 0.7f);
    return clipOf("engine", s, true);
}

// Two notes, the higher one from 0.07 s on. Its envelope restarts from 0 at that moment, which
// hides the jump in frequency.
SoundClip coin(int rate) {
    auto s = buffer(0.32f, rate);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / float(rate);
        const bool second = t >= 0.07f;
        const float f = second ? 1318.5f : 987.8f;
        const float lt = second ? t - 0.07f : t;
        const float ph = f * t;
        const float tone = std::sin(kTau * ph) + 0.3f * std::sin(3 * kTau * ph) + 0.12f * square(ph);
        s[i] = tone * envelope(lt, 0.003f, second ? 0.09f : 0.05f);
    }
    normalize(s, 0.6f);
    fadeEnds(s, rate);
    return clipOf("coin", s);
}

SoundClip disc(int rate) {
    auto s = buffer(0.55f, rate);
    float ph1 = 0, ph2 = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / float(rate);
        const float f = 600.0f * std::pow(3.0f, t / 0.55f);
        // The phase is summed step by step because `f` glides from 600 to 1800 Hz; multiplying `f`
        // by the time would make the pitch rise too fast. The second voice runs at one and a half
        // times the frequency.
        ph1 += f / float(rate);
        ph2 += f * 1.5f / float(rate);
        const float shimmer = 0.5f + 0.5f * std::sin(kTau * 18.0f * t);
        s[i] = (std::sin(kTau * ph1) + 0.5f * triangle(ph2) * shimmer) * envelope(t, 0.01f, 0.22f);
    }
    normalize(s, 0.55f);
    fadeEnds(s, rate);
    return clipOf("disc", s);
}

SoundClip powerup(int rate) {
    const float notes[] = {523.3f, 659.3f, 784.0f, 1046.5f};
    const float step = 0.075f;
    auto s = buffer(step * 3 + 0.45f, rate);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / float(rate);
        // Picks the note by time, and the last one holds for the rest. At t = 0.16 the index is 2
        // and the note is 0.01 s old.
        const int n = std::min(3, static_cast<int>(t / step));
        const float lt = t - float(n) * step;
        const float ph = notes[n] * t;
        const float v = triangle(ph) + 0.35f * square(ph * 2.0f) * 0.4f;
        s[i] = v * envelope(lt, 0.004f, n == 3 ? 0.18f : 0.06f);
    }
    normalize(s, 0.55f);
    fadeEnds(s, rate);
    return clipOf("powerup", s);
}

SoundClip crash(int rate) {
    auto s = buffer(1.2f, rate);
    Noise noise;
    LowPass lp(5000.0f, float(rate));
    float thumpPh = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / float(rate);
        // The cutoff falls from 6200 Hz towards 200 Hz, so the noise starts bright and turns dull.
        lp.set(200.0f + 6000.0f * std::exp(-t / 0.15f), float(rate));
        const float crunch = lp(noise.next()) * envelope(t, 0.002f, 0.35f);
        // The thump sinks from 135 Hz towards 45 Hz, with its phase summed for the same reason as
        // in `disc`.
        thumpPh += (45.0f + 90.0f * std::exp(-t / 0.08f)) / float(rate);
        const float thump = std::sin(kTau * thumpPh) * envelope(t, 0.002f, 0.2f);
        // Chops the noise 23 times a second, loud for 30% of each turn. It draws from the same
        // generator as the crunch, so changing the order of the two draws changes the sound.
        const float rattle = (frac(t * 23.0f) < 0.3f ? 1.0f : 0.4f) * noise.next() * 0.25f * envelope(t, 0.05f, 0.3f);
        s[i] = std::tanh(1.5f * (crunch * 1.2f + thump + rattle));
    }
    normalize(s, 0.8f);
    fadeEnds(s, rate);
    return clipOf("crash", s);
}

SoundClip click(int rate) {
    auto s = buffer(0.05f, rate);
    Noise noise;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / float(rate);
        // With a decay of 8 ms, the level is down to about 0.002 by the end of the 50 ms buffer.
        s[i] = (std::sin(kTau * 1500.0f * t) * 0.8f + noise.next() * 0.3f) * envelope(t, 0.0005f, 0.008f);
    }
    normalize(s, 0.5f);
    fadeEnds(s, rate);
    return clipOf("click", s);
}

SoundClip rewind(int rate) {
    auto s = buffer(0.8f, rate);
    float ph = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / float(rate);
        // Falls from 1300 to 300 Hz over the clip, with a wobble of 12% either way 26 times a
        // second.
        const float f = (1300.0f - 1000.0f * t / 0.8f) * (1.0f + 0.12f * std::sin(kTau * 26.0f * t));
        ph += f / float(rate);
        // Switches the level between 1.0 and 0.2, 13 times a second.
        const float gate = 0.6f + 0.4f * square(t * 13.0f);
        s[i] = (saw(ph) * 0.5f + std::sin(kTau * ph)) * gate * envelope(t, 0.02f, 0.5f);
    }
    // Smooths the hard edges of the saw and the gate. It comes before normalize, so the peak is
    // measured on the filtered sound.
    LowPass lp(3000.0f, float(rate));
    for (float& v : s) v = lp(v);
    normalize(s, 0.5f);
    fadeEnds(s, rate);
    return clipOf("rewind", s);
}

SoundClip whoosh(int rate) {
    auto s = buffer(0.65f, rate);
    Noise noise;
    BandPass bp;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / float(rate);
        const float u = t / 0.65f;
        const float swell = std::sin(3.14159265f * u);
        // The band climbs from 300 to 2800 Hz while the squared sine brings the level from 0 up to
        // its height midway and back to 0.
        s[i] = bp(noise.next(), 300.0f + 2500.0f * u, float(rate), 1.5f) * swell * swell;
    }
    normalize(s, 0.6f);
    fadeEnds(s, rate);
    return clipOf("whoosh", s);
}

SoundClip banner(int rate) {
    // A short fanfare: two stabs and a held major chord.
    struct Stab {
        float at, len;
        float notes[3];
    };
    const Stab stabs[] = {{0.0f, 0.12f, {392.0f, 493.9f, 587.3f}},
                          {0.15f, 0.12f, {392.0f, 493.9f, 587.3f}},
                          {0.3f, 0.8f, {523.3f, 659.3f, 784.0f}}};
    auto s = buffer(1.2f, rate);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / float(rate);
        float v = 0;
        for (const Stab& st : stabs) {
            if (t < st.at) continue;
            const float lt = t - st.at;
            // `len` sets how fast a stab dies away, not where it stops, so earlier stabs ring on
            // under later ones: 0.12 gives a decay of 0.072 s.
            const float env = envelope(lt, 0.01f, st.len * 0.6f);
            for (float f : st.notes) v += (saw(f * t) * 0.4f + std::sin(kTau * f * t)) * env;
        }
        s[i] = v;
    }
    LowPass lp(4000.0f, float(rate));
    for (float& v : s) v = lp(v);
    normalize(s, 0.6f);
    fadeEnds(s, rate);
    return clipOf("banner", s);
}

/// Eight seconds at 120 beats a minute in A minor: kick, off-beat hats, a bass line and an
/// arpeggio over Am - F - C - G. Rendered twice over the loop so the tails wrap around.
SoundClip music(int rate) {
    const float beat = 0.5f;
    const int bars = 4;
    const float length = beat * 4 * bars;
    const std::size_t n = static_cast<std::size_t>(length * float(rate));
    std::vector<float> s(n, 0.0f);
    const float roots[bars] = {110.0f, 87.31f, 130.81f, 98.0f}; // A2 F2 C3 G2
    // Factors on the root for root, third and fifth, in equal temperament: 1.1892 is 3 semitones
    // up, 1.2599 is 4 and 1.4983 is 7.
    const float chords[bars][3] = {{1.0f, 1.1892f, 1.4983f},    // minor
                                   {1.0f, 1.2599f, 1.4983f},    // major
                                   {1.0f, 1.2599f, 1.4983f},
                                   {1.0f, 1.2599f, 1.4983f}};
    Noise noise;
    LowPass bassLp(600.0f, float(rate));
    for (std::size_t i = 0; i < n * 2; ++i) {
        const std::size_t at = i % n;
        const float t = float(at) / float(rate);
        // Each bar lasts 2 seconds, so t = 5 falls in bar 2, the C. The limit keeps a rounded time
        // from reading past the tables.
        const int bar = std::min(bars - 1, static_cast<int>(t / (beat * 4)));
        const float inBeat = std::fmod(t, beat);
        const float inEighth = std::fmod(t, beat / 2);
        // Counted from the start of the loop, not of the bar, so the three-note arpeggio runs
        // across bar lines: the second bar opens on eighth 8, and 8 % 3 = 2 picks the fifth.
        const int eighth = static_cast<int>(t / (beat / 2));
        float v = 0;
        // kick on every beat
        const float kf = 50.0f + 120.0f * std::exp(-inBeat / 0.03f);
        // The kick's frequency factor drops from 170 towards 50 Hz within each beat, and its phase
        // starts at 0 each time.
        v += std::sin(kTau * kf * inBeat) * envelope(inBeat, 0.001f, 0.12f) * 0.9f;
        // hats on the off-beats
        if (std::fmod(t + beat / 2, beat) < 0.05f)
            v += noise.next() * 0.12f * envelope(std::fmod(t + beat / 2, beat), 0.001f, 0.015f);
        // bass: root in eighths
        v += bassLp(saw(roots[bar] * t)) * envelope(inEighth, 0.005f, 0.12f) * 0.6f;
        // arpeggio two octaves up
        const float f = roots[bar] * 4.0f * chords[bar][eighth % 3];
        v += square(f * t) * envelope(inEighth, 0.003f, 0.07f) * 0.12f;
        if (i >= n) s[at] += v; // second pass: the filter state has wrapped, so the loop is seamless
    }
    normalize(s, 0.45f);
    return clipOf("music", s, true);
}

} // namespace

// Renders the clips at the rate the bank reports, and a rate of 0 or less means the default. A
// clip's place in this order is the number that index returns.
SoundBank SoundBank::synthesize(int sampleRate) {
    SoundBank b;
    b.rate_ = sampleRate > 0 ? sampleRate : kDefaultRate;
    const int r = b.rate_;
    b.clips_.push_back(engineLoop(r));
    b.clips_.push_back(coin(r));
    b.clips_.push_back(disc(r));
    b.clips_.push_back(powerup(r));
    b.clips_.push_back(crash(r));
    b.clips_.push_back(click(r));
    b.clips_.push_back(rewind(r));
    b.clips_.push_back(whoosh(r));
    b.clips_.push_back(banner(r));
    b.clips_.push_back(music(r));
    return b;
}

// Names are matched exactly, and an unknown one gives -1, which the mixer plays as silence.
int SoundBank::index(std::string_view name) const {
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

// The result points into the bank's own list, so it must not be kept longer than the bank.
const SoundClip* SoundBank::find(std::string_view name) const {
    const int i = index(name);
    return i < 0 ? nullptr : &clips_[static_cast<std::size_t>(i)];
}

} // namespace eng
