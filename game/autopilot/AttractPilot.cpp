/*
 * Each frame the shown scene's build index selects a mode, and control passes either to that
 * mode's cached pilot or to a timed return to the scene ridden last.
 */
#include "game/autopilot/AttractPilot.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/scenes/ModeTable.h"

namespace game::autopilot {

eng::InputSource& AttractPilot::pilotOf(const Mode& mode) {
    for (auto& [of, pilot] : pilots_)
        if (of == &mode) return *pilot;
    // The returned reference outlives later growth of the vector, since the pilot itself sits
    // behind a unique_ptr.
    pilots_.emplace_back(&mode, mode.pilot(true));
    return *pilots_.back().second;
}

void AttractPilot::poll(eng::Engine& engine) {
    eng::Scene* scene = engine.scene();
    // Comes before the early return, so the session is also told of a null scene.
    const bool entered = session_.enter(scene);
    const Mode* mode = scene ? modeOf(scene->buildIndex()) : nullptr;
    if (!mode) return;
    if (mode->pilot) {
        if (entered) lastRidden_ = scene->buildIndex();
        pilotOf(*mode).poll(engine);
    } else if (mode->attract == Attract::BackToRide) {
        backToRide(engine, *scene);
    }
}

void AttractPilot::backToRide(eng::Engine& engine, eng::Scene& scene) {
    const float realSeconds = engine.time().unscaledDeltaTime;
    // With an ad being waited out, or lastRidden_ still -1, dueToGoOn is not given this frame's
    // time.
    if (session_.waitOutAd(scene, realSeconds) || lastRidden_ < 0) return;
    if (session_.dueToGoOn(realSeconds)) {
        engine.loadScene(lastRidden_);
        session_.wentOn();
    }
}

} // namespace game::autopilot
