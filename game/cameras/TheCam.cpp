/*
 * Places the camera afresh each late step, overriding earlier moves.
 */
#include "game/cameras/TheCam.h"

namespace game {

void TheCam::lateUpdate() {
    if (!Target) return;
    transform().setPosition(Target->transform().position() + offset);
}

} // namespace game
