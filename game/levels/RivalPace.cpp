/*
 * Turns the rival's z into a speed for its agent each frame and eases the bike's pitch after it;
 * without a bike model only the tipping is skipped.
 */
#include "game/levels/RivalPace.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/levels/MoveMent.h"

namespace game::levels {

void RivalPace::start() { TheAgent = object().get<eng::NavAgent>(); }

float RivalPace::paceAt(float z) const {
    const auto inside = [z](const PaceStretch& s) { return z >= s.from && z < s.to; };
    const auto it = std::find_if(stretches.begin(), stretches.end(), inside);
    return it != stretches.end() ? it->speed : straightSpeed;
}

void RivalPace::update() {
    const float pace = paceAt(transform().position().z);
    if (TheAgent) TheAgent->speed = pace;
    if (!TheModel) return;
    const float target = pace > kCruiseSpeed ? kRivalWheeliePitch : 0.0f;
    const float step = kRivalPitchRate * time().deltaTime;
    // Moves at most one step per frame: with a 0.1 s frame the step is 7 degrees, so 0 heading for
    // -28 becomes -7.
    pitch_ = std::clamp(target, pitch_ - step, pitch_ + step);
    TheModel->transform().setLocalEulerAngles({pitch_, 0.0f, 0.0f});
}

} // namespace game::levels
