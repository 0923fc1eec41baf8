/*
 * Holds the start-up, per-frame and button steps of riding, written as free functions that keep no
 * state of their own. What lasts between frames lives in the caller's fields, passed by reference,
 * and in the settings store. Steering and wheelie each use a pair of values: an accumulator
 * (`SteerValue`, `wheelieValue`) and the output taken from it (`h`, `v`), which leanModel turns
 * into angles.
 */
#include "game/rider/RiderSteps.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/store/SettingsStore.h"
#include "game/common/RefActions.h"
#include "game/state/StoredKeys.h"

namespace game::rider {

void resetRunFlags(eng::SettingsStore& store) {
    store.setInt(keys::kDead, 0);
    store.setInt(keys::kPause, 0);
    store.setInt(keys::kBoost, 0);
    store.setInt(keys::kMagnet, 0);
}

void tutorialStartup(const RiderParts& p) {
    eng::Engine& engine = p.self.engine();
    eng::SettingsStore& store = engine.store();
    if (store.getInt(keys::kBegin1) != 0) {
        engine.time().timeScale = 1.0f;
        common::play(p.VehicleSound);
        return;
    }
    p.istutorial = true;
    store.setFloat(keys::kSteer, 2.0f);
    // Written at the start of the tutorial, not its end, so the next start-up takes the branch
    // above even if the tutorial was left early.
    store.setInt(keys::kBegin1, 1);
}

void showBikeModel(const std::array<eng::ObjectRef, kBikeCount>& models, int select) {
    // The check comes before the cast because a negative `select` would turn into a huge index.
    if (bikeAt(select)) common::show(models[static_cast<std::size_t>(select)], true);
}

void tutorialHold(const RiderParts& p) {
    if (!p.istutorial) return;
    eng::Engine& engine = p.self.engine();
    engine.time().timeScale = 0.2f;
    engine.audio().masterVolume = 0.0f;
    common::show(p.TheTutorial, true);
}

void controlModeStep(const eng::SettingsStore& store, bool& isandroid, const eng::Ref<eng::Label>& controlType) {
    if (store.getInt(keys::kControls) == 1) {
        isandroid = true;
        common::setText(controlType, "TILT CONTROL");
    } else if (store.getInt(keys::kControls) == 0) {
        common::setText(controlType, "TOUCH CONTROL");
        isandroid = false;
    }
}

bool steeringInputStep(const eng::SettingsStore& store, float tilt, bool isandroid, const eng::ObjectRef& controls,
                       float& h) {
    const bool running = store.getInt(keys::kPause) == 0;
    if (isandroid) {
        if (running) common::show(controls, false);
        // Outside the pause test, so the tilt reading still reaches `h` while "pause" is set.
        h = tilt;
    } else if (running) {
        common::show(controls, true);
    }
    return running;
}

void leanModel(const eng::ObjectRef& model, bool isandroid, float v, float h) {
    if (!model) return;
    // With h = 0.5 the roll is -15 degrees in tilt mode and -5 in touch mode.
    const float roll = isandroid ? -30.0f * h : -10.0f * h;
    model->transform().setEulerAngles(eng::Vec3(30.0f * v, 0.0f, roll));
}

void steeringRamp(bool rightpressed, bool leftpressed, float& SteerValue, float& h, float dt) {
    if (rightpressed) {
        // Changing sides skips the way back through zero: from -0.8 with dt 0.02, SteerValue
        // becomes 0.1, then 0.14, and so does h.
        if (SteerValue < 0.0f) SteerValue = 0.1f;
        SteerValue += 2.0f * dt;
        // Only h is capped; SteerValue grows on while the button is held. The release branches
        // start from h, so a long hold does not delay the return.
        h = std::min(SteerValue, 1.0f);
    } else if (leftpressed) {
        if (SteerValue > 0.0f) SteerValue = -0.1f;
        SteerValue -= 2.0f * dt;
        h = std::max(SteerValue, -1.0f);
    } else if (h <= -0.1f) {
        h += 2.0f * dt;
        SteerValue = h;
    } else if (h >= 0.1f) {
        SteerValue = h;
        h -= 2.0f * dt;
    } else {
        h = 0.0f;
        SteerValue = 0.0f;
    }
}

void wheelieSettle(float& wheelieValue, float& v, float dt) {
    if (wheelieValue < -0.2f) {
        wheelieValue += 1.5f * dt;
        v = wheelieValue;
    } else if (wheelieValue > 0.2f) {
        wheelieValue -= 1.5f * dt;
        v = wheelieValue;
    } else {
        // Only v snaps to level; wheelieValue keeps its small rest, and the next pull starts from
        // there.
        v = 0.0f;
    }
}

void wheelieAngle(bool on, float& wheelieValue, float& v, float dt) {
    if (!on) {
        wheelieSettle(wheelieValue, v, dt);
        return;
    }
    // Pulling up runs at 1 per second, so level to -1.5 takes 1.5 s, slower than settling back.
    wheelieValue -= dt;
    v = wheelieValue;
    if (wheelieValue < -1.5f) wheelieValue = -1.5f;
}

void wheelieLook(const eng::Ref<eng::AudioSource>& engineSound, const eng::Ref<eng::ParticleEffect>& speedLines,
                 bool on) {
    common::setPitch(engineSound, on ? 1.3f : 1.0f);
    common::showObjectOf(speedLines, on);
}

float steeringGain(bool tilt, bool wheelie) {
    if (wheelie) return tilt ? 5.0f : 2.5f;
    return tilt ? 15.0f : 10.0f;
}

void toggleControls(eng::SettingsStore& store) {
    store.setInt(keys::kControls, store.getInt(keys::kControls) == 0 ? 1 : 0);
}

void finishTutorial(const RiderParts& p) {
    eng::Engine& engine = p.self.engine();
    common::show(p.TheTutorial, false);
    // Must be cleared, or the next tutorialHold would slow time, mute the sound and show the
    // tutorial again.
    p.istutorial = false;
    engine.time().timeScale = 1.0f;
    common::play(p.VehicleSound);
    engine.audio().masterVolume = 1.0f;
}

} // namespace game::rider
