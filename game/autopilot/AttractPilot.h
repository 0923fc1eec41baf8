#pragma once
// A window's attract mode (--autopilot): in whichever mode's scene is shown, that mode's
// pilot rides and goes on after every ending (restart, next level); in a mode nobody rides
// (the menu, which the workshop's MENU leads to) it waits a moment, as a player would, and
// goes back to the scene ridden last. Each mode's pilot is made the first time its scene
// shows and kept for the run.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Input.h"
#include "game/autopilot/PilotSession.h"

namespace game {
struct Mode;
} // namespace game

namespace game::autopilot {

class AttractPilot : public eng::InputSource {
public:
    void poll(eng::Engine& engine) override;

private:
    eng::InputSource& pilotOf(const Mode& mode);
    void backToRide(eng::Engine& engine, eng::Scene& scene);

    std::vector<std::pair<const Mode*, std::unique_ptr<eng::InputSource>>> pilots_;
    /// The session of the scenes nobody rides: their ads, and the pause before going back.
    PilotSession session_{{.goOn = true, .endingSeconds = 3.0f}};
    int lastRidden_ = -1; ///< build index of the last scene a pilot rode, -1 none yet
};

} // namespace game::autopilot
