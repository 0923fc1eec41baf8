#pragma once
// Brings an interface element in each time it is shown: it waits `delay` real seconds off
// its place by `from` (reference pixels), then eases onto its place over `duration` real
// seconds. Real time, so a slowed or frozen world (a crash runs at 0.4) does not slow it.
// It sits on an object that stays active (the canvas) and watches `target`, so the very
// first frame the target is shown already finds it off its place. The target's offset when
// this behaviour starts is its place.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

class SlideIn : public eng::Behaviour {
public:
    eng::ObjectRef target;      ///< the element brought in (it carries a UiRect)
    eng::Vec2 from{0.0f, 0.0f}; ///< where it starts, relative to its place
    float delay = 0.0f;         ///< real seconds before it moves
    float duration = 0.4f;      ///< real seconds of the move

    void start() override;
    /// Hidden: waits off its place. Shown: moves in.
    void lateUpdate() override;

private:
    eng::Vec2 place_{0.0f};
    float shownFor_ = 0.0f;
};

} // namespace game
