/*
 * Turns queued device events into Input state and presses of on-screen buttons. The event methods
 * only append to a queue, apart from the pointer snapshot, which they update at once; poll then
 * applies the queue in order, and after it the pad's virtual buttons, the stick and the tilt,
 * which depend on the state those events leave. Keys, pad buttons and the stick share one
 * NamedButtons and are told apart by source id, while the mouse and fingers go through UiPointers
 * against a fresh layout.
 */
#include "engine/platform/DeviceInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiLayout.h"

namespace eng {

namespace {
// Source ids of NamedButtons: keys use their own value, these sit above every key.
constexpr int kPadSource = 1000;
// The left side uses this id and the right side the next one; pad buttons use kPadSource plus
// their enum value, so the ranges stay apart.
constexpr int kStickSource = 2000;
constexpr float kStickTiltDeadZone = 0.15f;

// Completes x to a vector of length 1, as gravity reads at rest: x = 0.6 gives z = -0.8. The max
// keeps the root defined if x * x exceeds 1.
Vec3 tiltReading(float x) { return {x, 0.0f, -std::sqrt(std::max(0.0f, 1.0f - x * x))}; }
} // namespace

void DeviceInput::keyEvent(Key k, bool down) { queue_.push_back({Event::KeyE, static_cast<int>(k), down}); }

void DeviceInput::mouseButtonEvent(int button, bool down, Vec2 p, bool fromTouch) {
    Event e{Event::MouseButtonE, button, down, fromTouch};
    e.p = p;
    queue_.push_back(e);
    pointer_.position = p;
    if (button == 0) {
        pointer_.held = down;
        // Latched until takePointer clears it, so a press and release between two calls is still
        // reported even though held is false again.
        if (down) pointer_.wentDown = true;
    }
}

void DeviceInput::mouseMoveEvent(Vec2 p, bool fromTouch) {
    Event e{Event::MouseMoveE, 0, false, fromTouch};
    e.p = p;
    queue_.push_back(e);
    pointer_.position = p;
}

void DeviceInput::fingerEvent(long long id, Finger phase, Vec2 p) {
    Event e{Event::FingerE};
    e.id = id;
    e.phase = phase;
    e.p = p;
    queue_.push_back(e);
}

void DeviceInput::padButtonEvent(PadButton b, bool down) { queue_.push_back({Event::PadE, static_cast<int>(b), down}); }

void DeviceInput::focusLost() { queue_.push_back({Event::FocusLostE}); }

DeviceInput::Pointer DeviceInput::takePointer() {
    Pointer p = pointer_;
    pointer_.wentDown = false;
    return p;
}

bool DeviceInput::takenByMenu(Engine& engine, Scene* scene, std::optional<MenuFocus::Step> step) {
    // The menu is asked only when there is a scene and the input maps to a step; the result is
    // true only if the menu used it.
    return scene && step && menuFocus_.step(*scene, engine.screen(), *step);
}

void DeviceInput::pointerEvent(Scene* scene, Screen screen, long long id, Finger phase, Vec2 p) {
    if (!scene) return;
    if (phase == Finger::Down) menuFocus_.pointerUsed();
    // Laid out afresh for each event: a press may have shown or hidden part of the interface.
    const UiLayout layout = UiLayout::build(*scene, screen);
    switch (phase) {
    case Finger::Down:
        // A press the interface takes is not a tap on the world ("Fire1").
        if (layout.takes(p)) scene->engine().input().claimPointer();
        pointers_.down(layout, id, p);
        break;
    case Finger::Move: pointers_.move(layout, id, p); break;
    case Finger::Up: pointers_.up(layout, id, p); break;
    }
}

void DeviceInput::secondFinger(Input& input, long long id, Finger phase) {
    const auto it = std::find(fingersDown_.begin(), fingersDown_.end(), id);
    if (phase == Finger::Down && it == fingersDown_.end()) {
        // Only a finger landing while another is down becomes the secondary, and only one at a
        // time. With fingers 1, 2 and 3 landing in turn, 2 holds button 1 and 3 is merely tracked;
        // lifting 1 changes nothing, lifting 2 releases the button, and 3 does not take over.
        if (!fingersDown_.empty() && !secondaryHeld_) {
            secondaryHeld_ = true;
            secondaryFinger_ = id;
            input.setMouseButton(1, true);
        }
        fingersDown_.push_back(id);
    } else if (phase == Finger::Up && it != fingersDown_.end()) {
        fingersDown_.erase(it);
        if (secondaryHeld_ && id == secondaryFinger_) {
            secondaryHeld_ = false;
            input.setMouseButton(1, false);
        }
    }
}

// Clears this class's own records together with Input, NamedButtons and UiPointers; if one kept
// its hold, a later release would be matched against state the others had dropped.
void DeviceInput::letGoOfEverything(Input& input) {
    fingersDown_.clear();
    secondaryHeld_ = false;
    for (Key k : keysHeld_) input.setKey(k, false);
    keysHeld_.clear();
    for (int b = 0; b < Input::kMouseButtons; ++b) input.setMouseButton(b, false);
    named_.cancelAll();
    pointers_.cancelAll();
    padA_ = padB_ = false;
    stickSide_ = 0;
    tilt_.reset();
    pointer_.held = false;
}

void DeviceInput::apply(Engine& engine, Scene* scene, const Event& e) {
    Input& input = engine.input();
    // A hidden jump button counts too, so the meaning of Space and pad B does not change as the
    // button is shown and hidden.
    const bool jumpScene = scene && scene->findIncludingHidden(buttons::kJump);
    notePressKind(input, e);
    switch (e.kind) {
    case Event::KeyE: {
        const Key k = static_cast<Key>(e.code);
        // Only the press is offered to the menu. The matching release still takes the else branch
        // below, so releasing a key that was never recorded as held must stay harmless.
        if (e.down && takenByMenu(engine, scene, menuStepForKey(k))) break; // nothing else sees it
        input.setKey(k, e.down);
        if (e.down) {
            if (std::find(keysHeld_.begin(), keysHeld_.end(), k) == keysHeld_.end()) keysHeld_.push_back(k);
            if (scene) named_.down(*scene, buttonForKey(k, jumpScene), e.code);
        } else {
            keysHeld_.erase(std::remove(keysHeld_.begin(), keysHeld_.end(), k), keysHeld_.end());
            named_.up(buttonForKey(k, jumpScene), e.code);
        }
        break;
    }
    case Event::MouseButtonE:
        input.setMousePosition(e.p);
        input.setMouseButton(e.code, e.down);
        if (!e.fromTouch && e.code == 0)
            pointerEvent(scene, engine.screen(), UiPointers::kMouse, e.down ? Finger::Down : Finger::Up, e.p);
        break;
    case Event::MouseMoveE:
        input.setMousePosition(e.p);
        // Plain hovering, with no pointer down, updates the position but skips building a layout.
        if (!e.fromTouch && pointers_.pointersDown() > 0)
            pointerEvent(scene, engine.screen(), UiPointers::kMouse, Finger::Move, e.p);
        break;
    case Event::FingerE:
        secondFinger(input, e.id, e.phase);
        pointerEvent(scene, engine.screen(), e.id, e.phase, e.p);
        break;
    case Event::PadE: {
        const PadButton b = static_cast<PadButton>(e.code);
        if (e.down && takenByMenu(engine, scene, menuStepForPad(b))) break;
        if (b == PadButton::A) padA_ = e.down;
        if (b == PadButton::B) padB_ = e.down;
        const std::string_view name = buttonForPad(b, jumpScene);
        if (e.down && scene) named_.down(*scene, name, kPadSource + e.code);
        // Releases need no scene, so a hold can end after the scene has gone.
        if (!e.down) named_.up(name, kPadSource + e.code);
        break;
    }
    case Event::FocusLostE:
        letGoOfEverything(input);
        if (scene) tapButton(*scene, buttons::kPause);
        break;
    }
}

void DeviceInput::notePressKind(Input& input, const Event& e) {
    if (e.kind == Event::FingerE && e.phase == Finger::Down) input.setLastPressByTouch(true);
    // Finger events leave down at false, so they never count here; mouse presses made from touches
    // are excluded below, or they would overwrite the touch flag the finger has just set.
    const bool pressed = e.down && (e.kind == Event::KeyE || e.kind == Event::PadE);
    if (pressed || (e.kind == Event::MouseButtonE && e.down && !e.fromTouch)) input.setLastPressByTouch(false);
}

void DeviceInput::stick(Scene* scene, float x) {
    int side = stickSide_;
    // Two thresholds keep a stick resting near the edge from flickering. From centre, 0.35 presses
    // right, 0.3 keeps it and 0.2 lets go. A jump from 0.5 to -0.4 goes straight to left, because
    // the opposite push already reaches the press threshold.
    if (side == 0) side = x <= -kStickPress ? -1 : (x >= kStickPress ? 1 : 0);
    else if (side * x < kStickRelease) side = (-side * x >= kStickPress) ? -side : 0;
    if (side == stickSide_) return;
    // The old side is let go before the new one is pressed, so both steering buttons are never
    // held by the stick at once.
    if (stickSide_ == -1) named_.up(buttons::kLeft, kStickSource);
    if (stickSide_ == 1) named_.up(buttons::kRight, kStickSource + 1);
    stickSide_ = side;
    if (!scene) return;
    if (side == -1) named_.down(*scene, buttons::kLeft, kStickSource);
    if (side == 1) named_.down(*scene, buttons::kRight, kStickSource + 1);
}

void DeviceInput::updateTilt(Engine& engine) {
    Input& input = engine.input();
    const bool left = input.key(Key::Left) || input.key(Key::A);
    const bool right = input.key(Key::Right) || input.key(Key::D);
    // Advanced even when a real device supplies the reading below, so the emulated tilt is current
    // whenever it becomes the fallback.
    tilt_.update(left, right, engine.time().unscaledDeltaTime);
    if (devices_) {
        if (auto a = devices_->accelerometer()) {
            input.setAcceleration(*a);
            return;
        }
        if (devices_->gamepadConnected()) {
            const float x = devices_->stickX();
            if (std::fabs(x) > kStickTiltDeadZone) {
                // Clamped before scaling: with a full tilt of 0.6, a stick at 0.5 reads x = 0.3.
                input.setAcceleration(tiltReading(std::clamp(x, -1.0f, 1.0f) * TiltEmulator::kTilt));
                return;
            }
        }
    }
    input.setAcceleration(tilt_.acceleration());
}

void DeviceInput::poll(Engine& engine) {
    Scene* scene = engine.scene();
    std::vector<Event> events;
    // Swapping first means an event queued while these are applied waits for the next poll instead
    // of growing the vector being walked.
    events.swap(queue_);
    for (const Event& e : events) apply(engine, scene, e);
    engine.input().setVirtualButton("Fire1", padA_);
    engine.input().setVirtualButton("Jump", padB_);
    if (devices_ && devices_->gamepadConnected()) stick(scene, devices_->stickX());
    else stick(scene, 0.0f);
    // Runs last because it reads the steering keys from Input, which the events above have just
    // changed.
    updateTilt(engine);
}

} // namespace eng
