#include "game/rider/RiderSteps.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/store/SettingsStore.h"
#include "game/state/StoredKeys.h"

namespace game::rider {

void show(const eng::ObjectRef& object, bool on) {
    if (object) object->setActive(on);
}

void setText(const eng::Ref<eng::Label>& label, const std::string& text) {
    if (label) label->text = text;
}

void setText(const std::vector<eng::Ref<eng::Label>>& labels, std::size_t index, const std::string& text) {
    if (index < labels.size()) setText(labels[index], text);
}

std::string shown(double value) { return std::to_string(eng::roundHalfEven(value)); }

void play(const eng::Ref<eng::AudioSource>& sound) {
    if (sound) sound->play();
}
void stop(const eng::Ref<eng::AudioSource>& sound) {
    if (sound) sound->stop();
}
void setPitch(const eng::Ref<eng::AudioSource>& sound, float pitch) {
    if (sound) sound->pitch = pitch;
}
void play(const eng::Ref<eng::ParticleEffect>& effect) {
    if (effect) effect->play();
}

void resetRunFlags(eng::SettingsStore& store) {
    store.setInt(keys::kDead, 0);
    store.setInt(keys::kPause, 0);
    store.setInt(keys::kBoost, 0);
    store.setInt(keys::kMagnet, 0);
}

void tutorialStartup(eng::Engine& engine, bool& istutorial, const eng::Ref<eng::AudioSource>& vehicleSound) {
    eng::SettingsStore& store = engine.store();
    if (store.getInt(keys::kBegin1) != 0) {
        engine.time().timeScale = 1.0f;
        play(vehicleSound);
        return;
    }
    istutorial = true;
    store.setFloat(keys::kSteer, 2.0f);
    store.setInt(keys::kBegin1, 1);
}

void showBikeModel(const std::array<eng::ObjectRef, 8>& models, int select) {
    if (select >= 0 && select < static_cast<int>(models.size())) show(models[static_cast<std::size_t>(select)], true);
}

void tutorialHold(eng::Engine& engine, bool istutorial, const eng::ObjectRef& tutorial) {
    if (!istutorial) return;
    engine.time().timeScale = 0.2f;
    engine.audio().masterVolume = 0.0f;
    show(tutorial, true);
}

void testPressing(const eng::Input& input, bool& leftpressed, bool& rightpressed) {
    if (input.keyDown(eng::Key::T)) leftpressed = true;
    else if (input.keyUp(eng::Key::T)) leftpressed = false;
    if (input.keyDown(eng::Key::Y)) rightpressed = true;
    else if (input.keyUp(eng::Key::Y)) rightpressed = false;
}

void controlModeStep(const eng::SettingsStore& store, bool& isandroid, const eng::Ref<eng::Label>& controlType) {
    if (store.getInt(keys::kControls) == 1) {
        isandroid = true;
        setText(controlType, "TILT CONTROL");
    } else if (store.getInt(keys::kControls) == 0) {
        setText(controlType, "TOUCH CONTROL");
        isandroid = false;
    }
}

bool steeringInputStep(const eng::SettingsStore& store, const eng::Input& input, bool isandroid,
                       const eng::ObjectRef& controls, float& h) {
    const bool running = store.getInt(keys::kPause) == 0;
    if (isandroid) {
        if (running) show(controls, false);
        h = input.acceleration().x;
    } else if (running) {
        show(controls, true);
    }
    return running;
}

void leanModel(const eng::ObjectRef& model, bool isandroid, float v, float h) {
    if (!model) return;
    const float roll = isandroid ? -30.0f * h : -10.0f * h;
    model->transform().setEulerAngles(eng::Vec3(30.0f * v, 0.0f, roll));
}

void SteeringRamp::step(float dt) const {
    if (rightpressed) {
        if (SteerValue < 0.0f) SteerValue = 0.1f;
        SteerValue += 2.0f * dt;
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
        v = 0.0f;
    }
}

void toggleControls(eng::SettingsStore& store) {
    store.setInt(keys::kControls, store.getInt(keys::kControls) == 0 ? 1 : 0);
}

void finishTutorial(eng::Engine& engine, bool& istutorial, const eng::ObjectRef& tutorial,
                    const eng::Ref<eng::AudioSource>& vehicleSound) {
    show(tutorial, false);
    istutorial = false;
    engine.time().timeScale = 1.0f;
    play(vehicleSound);
    engine.audio().masterVolume = 1.0f;
}

} // namespace game::rider
