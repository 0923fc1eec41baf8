#pragma once
// The input devices of the window: keyboard, mouse, touch fingers, gamepad and
// accelerometer, turned into the engine's Input and into presses of the scene's on-screen
// buttons. The event pump queues what happened; `poll` (at the start of each engine frame)
// applies it in order, so every button press lands inside a frame, before the scene runs.
//
// - Keys go into Input; the steering, wheelie, pause, rewind and controls keys also work
//   the on-screen buttons by name (engine/platform/ButtonBindings.h).
// - The mouse and each finger are pointers on the interface (engine/ui/UiPointers.h).
//   The mouse also feeds Input's pointer buttons and position; SDL's mouse events made from
//   touches feed Input only, so a finger is never two pointers. A second finger down
//   while another touches is the secondary pointer button (1) until it lifts, as a
//   right click is with a mouse.
// - Gamepad: the left stick (dead zone 0.35, let go under 0.25) and d-pad hold the
//   steering buttons, A the wheelie ("Fire1" too), B is "Jump", Start pauses, Y rewinds,
//   Back toggles the controls.
// - Device acceleration: the accelerometer when there is one; else the gamepad stick
//   (full tilt 0.6 g) while it is pushed; else a tilt emulated from the steering keys.
// - While a menu shows (no riding button can be pressed), the arrows, Enter, Space and
//   Esc, and the D-pad, A, B and Start, move and use the menu's focus instead
//   (engine/ui/MenuFocus.h); a press the menu takes goes nowhere else. A pointer press
//   hides the focus.
// - Focus lost: every held key, button and pointer is let go (nothing clicks), and the
//   button named "PauseButton" is tapped if the scene shows one that accepts input.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/platform/ButtonBindings.h"
#include "engine/platform/NamedButtons.h"
#include "engine/platform/TiltEmulator.h"
#include "engine/ui/UiPointers.h"

namespace eng {

class Scene;

/// The devices polled each frame (SDL in the game, a fake in tests).
class DeviceReadings {
public:
    virtual ~DeviceReadings() = default;
    [[nodiscard]] virtual bool gamepadConnected() const = 0;
    /// Left stick sideways, -1..1.
    [[nodiscard]] virtual float stickX() const = 0;
    /// The accelerometer in g (Input's axes), when the device has one.
    [[nodiscard]] virtual std::optional<Vec3> accelerometer() const = 0;
};

class DeviceInput : public InputSource {
public:
    static constexpr float kStickPress = 0.35f;
    static constexpr float kStickRelease = 0.25f;

    explicit DeviceInput(const DeviceReadings* devices = nullptr) : devices_(devices) {}

    // Queued by the event pump --------------------------------------------------------
    void keyEvent(Key k, bool down);
    /// Mouse button (0 left, 1 middle, 2 right) at `p` screen pixels; `fromTouch` for
    /// the events SDL makes from a finger.
    void mouseButtonEvent(int button, bool down, Vec2 p, bool fromTouch);
    void mouseMoveEvent(Vec2 p, bool fromTouch);
    enum class Finger { Down, Move, Up };
    void fingerEvent(long long id, Finger phase, Vec2 p);
    void padButtonEvent(PadButton b, bool down);
    void focusLost();

    /// InputSource: applies the queue, the gamepad stick and the tilt.
    void poll(Engine& engine) override;

    /// The pointer for the immediate-mode pass: position, held, pressed since last asked.
    struct Pointer {
        Vec2 position{0.0f};
        bool held = false;
        bool wentDown = false;
    };
    Pointer takePointer();

    [[nodiscard]] const UiPointers& pointers() const { return pointers_; }
    [[nodiscard]] const TiltEmulator& tilt() const { return tilt_; }

private:
    struct Event {
        enum Kind { KeyE, MouseButtonE, MouseMoveE, FingerE, PadE, FocusLostE } kind;
        int code = 0;
        bool down = false;
        bool fromTouch = false;
        long long id = 0;
        Finger phase = Finger::Down;
        Vec2 p{0.0f};
    };
    void apply(Engine& engine, Scene* scene, const Event& e);
    void pointerEvent(Scene* scene, Screen screen, long long id, Finger phase, Vec2 p);
    /// A key's or pad button's menu step, when a menu shows and takes it.
    bool takenByMenu(Engine& engine, Scene* scene, std::optional<MenuFocus::Step> step);
    void stick(Scene* scene, float x);
    void letGoOfEverything(Input& input);
    void secondFinger(Input& input, long long id, Finger phase);
    /// Keeps Input's "last press by touch" up to date.
    static void notePressKind(Input& input, const Event& e);
    void updateTilt(Engine& engine);

    const DeviceReadings* devices_;
    std::vector<Event> queue_;
    NamedButtons named_;
    UiPointers pointers_;
    MenuFocus menuFocus_;
    TiltEmulator tilt_;
    std::vector<Key> keysHeld_;
    int stickSide_ = 0; // -1 left, +1 right, 0 centred
    bool padA_ = false, padB_ = false;
    std::vector<long long> fingersDown_;
    long long secondaryFinger_ = 0;
    bool secondaryHeld_ = false;
    Pointer pointer_;
};

} // namespace eng
