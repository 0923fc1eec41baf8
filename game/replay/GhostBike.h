#pragma once
// The ghost bike of a race: rides its path by the scene's clock (so it keeps pace in a
// window at any frame rate and waits while the race is paused), shown only while its run
// lasts, and its finish time in a box on the HUD ("GHOST 19.80 S"). It has no body and no
// volume: nothing meets it, and it changes nothing of the race.
#include <string>

#include "engine/core/Behaviour.h"
#include "game/replay/GhostRide.h"

namespace game::replay {

/// The HUD's words for a ghost that finished in `seconds`.
[[nodiscard]] std::string ghostWords(double seconds);

class GhostBike : public eng::Behaviour {
public:
    GhostPath path;
    double finishSeconds = 0.0;
    /// The bike's meshes, hidden once the ghost's run is over.
    eng::GameObject* model = nullptr;

    void lateUpdate() override;
    void onGui(eng::ImmediateGui& gui) override;
};

} // namespace game::replay
