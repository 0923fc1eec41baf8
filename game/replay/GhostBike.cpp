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
    if (model) model->setActive(pose && !path.over(now));
    if (pose) transform().setPositionAndRotation(pose->position, pose->rotation);
}

void GhostBike::onGui(eng::ImmediateGui& gui) {
    const float width = 190.0f;
    const float x = std::max(0.0f, static_cast<float>(engine().screen().width) - width - 16.0f);
    gui.box({x, 96.0f, width, 30.0f}, ghostWords(finishSeconds));
}

} // namespace game::replay
