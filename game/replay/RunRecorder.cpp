/*
 * Captures a ride so that it can be ridden again. The constructor takes the stored values, bike
 * and random state, attach puts the recorder between the devices and the rider, and read and
 * clicked then log controls, slider moves and taps under one frame count. The rider is handed the
 * rounded controls that were logged, so the ride and its playback get equal values. The free
 * functions turn settings, sliders and controls into their recorded form and back.
 */
#include "game/replay/RunRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/ButtonNames.h"
#include "engine/components/Slider.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "game/replay/RiderOfScene.h"
#include "game/state/StoredKeys.h"

namespace game::replay {

std::vector<StartValue> startValues(const eng::SettingsStore& store) {
    std::vector<StartValue> values;
    for (const keys::KeyInfo& k : keys::kAllKeys) {
        // A key the store lacks is left out, so restoring the list writes nothing for it.
        if (!store.hasKey(k.key)) continue;
        StartValue v{std::string(k.key), 0};
        switch (k.type) {
        case keys::KeyType::Int: v.value = store.getInt(k.key); break;
        case keys::KeyType::Float: v.value = store.getFloat(k.key); break;
        case keys::KeyType::String: v.value = store.getString(k.key); break;
        }
        values.push_back(std::move(v));
    }
    return values;
}

void restoreStartValues(eng::SettingsStore& store, const std::vector<StartValue>& values) {
    for (const StartValue& v : values) {
        if (const int* n = std::get_if<int>(&v.value)) store.setInt(v.key, *n);
        else if (const float* f = std::get_if<float>(&v.value)) store.setFloat(v.key, *f);
        else store.setString(v.key, std::get<std::string>(v.value));
    }
}

bool tapChangesTheRun(std::string_view button) {
    namespace b = eng::buttons;
    return button == b::kTutorial || button == b::kControls || button == b::kPause || button == b::kResume ||
           button == b::kRewind;
}

std::string sliderTap(std::string_view slider, float value) {
    char number[48];
    // %a writes the float in hexadecimal without rounding, so 2.25 is read back by strtof as
    // exactly 2.25.
    std::snprintf(number, sizeof number, "%a", static_cast<double>(value));
    return std::string(slider) + "=" + number;
}

std::optional<SliderMove> sliderMove(std::string_view tap) {
    const std::size_t eq = tap.find('=');
    if (eq == std::string_view::npos || eq == 0) return std::nullopt;
    const std::string number(tap.substr(eq + 1));
    char* end = nullptr;
    const float value = std::strtof(number.c_str(), &end);
    // All the text after '=' has to be one finite number: "S=0x1.2p+1" gives 2.25, while "S=",
    // "S=1x" and "S=inf" give nothing.
    if (number.empty() || end != number.c_str() + number.size() || !std::isfinite(value)) return std::nullopt;
    return SliderMove{std::string(tap.substr(0, eq)), value};
}

RecordedControls kept(const rider::ControllerState& s) {
    return {.steer = quantise(s.steer), .tilt = quantise(s.tilt), .wheelie = s.wheelie, .jump = s.jump};
}

rider::ControllerState ridden(const RecordedControls& c) {
    return {.steer = dequantise(c.steer), .wheelie = c.wheelie, .jump = c.jump, .tilt = dequantise(c.tilt)};
}

namespace {

RunIdentity withBike(RunIdentity run, const eng::SettingsStore& store) {
    run.bike = store.getInt(keys::kSelect);
    return run;
}

} // namespace

RunRecorder::RunRecorder(eng::Engine& engine, RunIdentity run, std::uint32_t fps)
    : recorder_(withBike(std::move(run), engine.store())), values_(startValues(engine.store())),
      random_(engine.random().state()), fps_(fps) {}

bool RunRecorder::attach(eng::Scene& scene) {
    rider::RiderControl* control = riderControlIn(scene);
    if (!control) return false;
    // Kept because the rider now asks this recorder, and read still has to get the player's input
    // from somewhere.
    devices_ = &control->devices();
    control->setSource(this);
    engine_ = &scene.engine();
    firstFrame_ = engine_->time().frameCount;
    for (const eng::Slider* s : scene.all<eng::Slider>())
        if (s->interactable) sliders_.push_back({s, std::nanf("")}); // its value once the scene has started
    return true;
}

void RunRecorder::watchSliders(std::uint32_t frame) {
    for (Watched& w : sliders_) {
        // NaN compares unequal to everything, itself included, so a slider's first look gets past
        // this test; it then sets the value to compare with and logs no tap.
        if (w.slider->value == w.value) continue;
        const bool first = std::isnan(w.value);
        w.value = w.slider->value;
        if (!first) taps_.push_back({frame, sliderTap(w.slider->object().name(), w.value)});
    }
}

std::uint32_t RunRecorder::frameNow() const {
    const std::uint64_t now = engine_ ? engine_->time().frameCount : firstFrame_;
    // Has to count as RunPlayer::frameNow does, or controls and taps would replay on other frames
    // than they were made in.
    return now > firstFrame_ ? static_cast<std::uint32_t>(now - firstFrame_ - 1) : 0;
}

void RunRecorder::clicked(std::string_view button) {
    // Clicks before attach are dropped, as there is no first frame to count from yet.
    if (!devices_ || !tapChangesTheRun(button)) return;
    taps_.push_back({frameNow(), std::string(button)});
    // A tap in frame 7 makes the run at least 8 frames long, even if the rider does not read its
    // controls in that frame.
    frames_ = std::max(frames_, taps_.back().frame + 1);
}

rider::ControllerState RunRecorder::read(const eng::Input& input) {
    const RecordedControls c = kept(devices_ ? devices_->read(input) : rider::ControllerState{});
    const std::uint32_t frame = frameNow();
    watchSliders(frame);
    recorder_.sample(frame, c);
    frames_ = std::max(frames_, frame + 1);
    return ridden(c);
}

Recording RunRecorder::recording() const {
    Recording r = recorder_.recording();
    // The length comes from frames_, since read and clicked raise that count and do not call the
    // recorder's finish.
    r.frames = std::max(r.frames, frames_);
    r.fps = fps_;
    r.values = values_;
    r.random = random_;
    r.taps = taps_;
    return r;
}

} // namespace game::replay
