#pragma once
// The coins a duel rider's magnet draws. A coin's per-frame step flies it at the rider while
// "magnet" is 1 and "dead" is 0, and reads the store every frame to learn that; the magnet is
// off nearly the whole match. The rider keeps the arena's coins switched off instead and
// switches them on as the magnet starts (its pickup handler, before the frame's steps) and
// off once "magnet" reads 0 again (its late step, after the routine that ends it), so the
// coins step in exactly the frames in which the magnet is on, as they would on their own.
#include <vector>

#include "engine/core/Ref.h"

namespace eng {
class Scene;
} // namespace eng

namespace game {

class CoinScript;

class MagnetCoins {
public:
    /// Takes every started coin of the scene and switches it off (the magnet is off).
    void gather(eng::Scene& scene);
    /// Switches the coins on or off; collected (destroyed) coins are dropped.
    void attract(bool on);
    [[nodiscard]] bool attracting() const { return on_; }
    [[nodiscard]] std::size_t size() const { return coins_.size(); }

private:
    std::vector<eng::Ref<CoinScript>> coins_;
    bool on_ = false;
};

} // namespace game
