#pragma once
// The game is played in landscape: on a screen taller than wide (a phone held upright) a
// full-screen "turn your device" card covers the interface until the screen is turned.
// It sits on the canvas of every scene (interface::canvas) and shows or hides `card`.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class TurnDeviceNotice : public eng::Behaviour {
public:
    eng::ObjectRef card; ///< the full-screen card

    /// Shows the card while the screen is portrait, every frame after every step.
    void lateUpdate() override;
};

/// True for a screen taller than it is wide.
[[nodiscard]] bool isPortrait(int width, int height);

} // namespace game
