/*
 * Holds the timing state behind a pilot's polls. A changed load serial makes enter clear the ad
 * wait, the ending clock and the went-on flag together.
 */
#include "game/autopilot/PilotSession.h"

#include "engine/core/Scene.h"

namespace game::autopilot {

bool PilotSession::enter(const eng::Scene* scene) {
    const std::uint64_t serial = scene ? scene->loadSerial() : 0;
    if (serial == sceneSerial_) return false;
    sceneSerial_ = serial;
    ads_.reset();
    endingSeconds_ = 0.0f;
    wentOn_ = false;
    return true;
}

bool PilotSession::waitOutAd(eng::Scene& scene, float realSeconds) {
    return ads_.handle(scene, realSeconds, options_.adDelaySeconds);
}

bool PilotSession::dueToGoOn(float realSeconds) {
    endingSeconds_ += realSeconds;
    return options_.goOn && !wentOn_ && endingSeconds_ >= options_.endingSeconds;
}

bool PilotSession::goOnWith(eng::Scene& scene, std::string_view button) {
    // A tap that fails leaves the flag unset, so the caller can try again next frame.
    if (tap(scene, button)) wentOn_ = true;
    return wentOn_;
}

} // namespace game::autopilot
