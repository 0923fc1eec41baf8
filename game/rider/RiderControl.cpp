#include "game/rider/RiderControl.h"

namespace game::rider {

ControllerState DeviceControls::read(const eng::Input& input) {
    // The keyboard's test keys T and Y steer as the buttons do, so that a recording keeps them.
    const bool left = left_ || input.key(eng::Key::T), right = right_ || input.key(eng::Key::Y);
    return {.steer = right ? 1.0f : (left ? -1.0f : 0.0f),
            .wheelie = wheelie_,
            .jump = jump_ || input.button("Jump"),
            .tilt = input.acceleration().x};
}

const ControllerState& RiderControl::frame(const eng::Input& input, const Flags& flags) {
    const ControllerState now = source_ ? source_->read(input) : devices_.read(input);
    if (now.steer != last_.steer) {
        flags.leftpressed = now.steer < 0.0f;
        flags.rightpressed = now.steer > 0.0f;
    }
    if (now.wheelie != last_.wheelie) flags.iswheelie = now.wheelie;
    if (flags.hasjump && now.jump != last_.jump) *flags.hasjump = now.jump;
    last_ = now;
    return last_;
}

} // namespace game::rider
