/*
 * Moves the bike to the path's pose for the current scene time after the ordinary updates, and
 * draws its finish time.
 */
#include "game/replay/GhostBike.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ImmediateGui.h"

namespace game::replay {

std::string ghostWords(double seconds) {
    char words[48];
    std::snprintf(words, sizeof words, "GHOST %.2f S", seconds);
    return words;
}

void GhostBike::lateUpdate() {
    const double now = engine().time().sceneTime;
    const std::optional<GhostPose> pose = path.at(now);
    // Past the end, at() still gives the last pose, so over() is what hides the model; an empty
    // path hides it too.
    if (model) model->setActive(pose && !path.over(now));
    if (pose) transform().setPositionAndRotation(pose->position, pose->rotation);
}

void GhostBike::onGui(eng::ImmediateGui& gui) {
    gui.box({24.0f, 108.0f, 190.0f, 30.0f}, ghostWords(finishSeconds)); // under the racers' bars
}

} // namespace game::replay
