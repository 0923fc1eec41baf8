#pragma once
// The game's one seedable random source: the same seed gives the same run.
#include <array>
#include <cstdint>

namespace eng {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    /// Where the sequence stands: restoring it later draws the same numbers again.
    using State = std::array<std::uint64_t, 2>;
    [[nodiscard]] State state() const { return {state_[0], state_[1]}; }
    void restore(const State& s) {
        state_[0] = s[0];
        state_[1] = s[1];
    }

    /// Uniform integer in [lo, hiExclusive); returns lo when the range is empty.
    int range(int lo, int hiExclusive);
    /// Uniform real in [lo, hi], both bounds included.
    float range(float lo, float hi);
    /// Uniform real in [0, 1].
    float value();

private:
    std::uint64_t next();
    std::uint64_t state_[2]{};
};

} // namespace eng
