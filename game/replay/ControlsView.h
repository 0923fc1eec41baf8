#pragma once
// What a replay in a window draws over the run: the controls as they were ridden this
// frame (steering left or right, the wheelie, the jump, the tilt reading), in one box near
// the top of the screen (under the clock and the place), so a watcher sees what the rider's thumbs did.
#include <string>

#include "engine/core/Behaviour.h"
#include "game/rider/RiderControl.h"

namespace eng {
class Engine;
} // namespace eng

namespace game::replay {

/// The box's words for one frame's controls, e.g. "REPLAY   < STEER   WHEELIE   TILT -0.30".
[[nodiscard]] std::string controlsWords(const rider::ControllerState& c);

class RunPlayer;

class ControlsView : public eng::Behaviour {
public:
    const RunPlayer* player = nullptr;
    void onGui(eng::ImmediateGui& gui) override;
};

/// Puts a ControlsView of `player` into every scene `engine` loads from now on.
void showControlsInEveryScene(eng::Engine& engine, const RunPlayer& player);

} // namespace game::replay
