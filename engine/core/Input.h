#pragma once
// Player input as the game reads it: held state plus what changed this frame.
// Devices (keyboard, mouse, touch, gamepad, scripts, the autopilot) write into it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng {

enum class Key : std::uint8_t {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Left,
    Right,
    Up,
    Down,
    Space,
    Escape,
    Enter,
    Tab,
    Backspace,
    LeftCtrl,
    LeftShift,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

class Engine;

class Input {
public:
    static constexpr int kMouseButtons = 3;

    /// Clears the went-down / went-up marks; called once at the start of every frame.
    void beginFrame();

    // Reading ------------------------------------------------------------------
    [[nodiscard]] bool key(Key k) const { return keys_[idx(k)].held; }
    [[nodiscard]] bool keyDown(Key k) const { return keys_[idx(k)].down; }
    [[nodiscard]] bool keyUp(Key k) const { return keys_[idx(k)].up; }
    /// Virtual buttons: "Fire1" (left ctrl, left mouse, gamepad A) and "Jump" (space, gamepad B).
    /// A mouse press the interface took (claimPointer) is not "Fire1".
    [[nodiscard]] bool button(std::string_view name) const;
    [[nodiscard]] bool buttonDown(std::string_view name) const;
    [[nodiscard]] bool buttonUp(std::string_view name) const;
    [[nodiscard]] bool mouseButton(int b) const { return validMouse(b) && mouse_[b].held; }
    [[nodiscard]] bool mouseButtonDown(int b) const { return validMouse(b) && mouse_[b].down; }
    [[nodiscard]] bool mouseButtonUp(int b) const { return validMouse(b) && mouse_[b].up; }
    /// Pointer position in screen pixels, origin top-left.
    [[nodiscard]] glm::vec2 mousePosition() const { return mousePos_; }
    /// Device acceleration in g; x is the sideways tilt the riders steer with, measured from
    /// the player's zero point and turned round when the player inverts it.
    [[nodiscard]] glm::vec3 acceleration() const {
        glm::vec3 a = accel_;
        a.x = (a.x - tiltZero_) * (tiltInverted_ ? -1.0f : 1.0f);
        return a;
    }
    /// The acceleration as the device reports it (a calibration takes its x as the zero).
    [[nodiscard]] glm::vec3 rawAcceleration() const { return accel_; }

    // Writing (devices and scripts) -----------------------------------------------
    void setKey(Key k, bool held) { setState(keys_[idx(k)], held); }
    void setMouseButton(int b, bool held) {
        if (validMouse(b)) setState(mouse_[b], held);
    }
    void setMousePosition(glm::vec2 p) { mousePos_ = p; }
    void setAcceleration(glm::vec3 a) { accel_ = a; }
    /// The sideways reading that counts as level (how the player holds the phone) and
    /// whether steering by tilt is turned round.
    void setTiltCalibration(float zeroX, bool inverted) {
        tiltZero_ = zeroX;
        tiltInverted_ = inverted;
    }
    /// Presses or releases a virtual button directly (gamepad buttons, scripts).
    void setVirtualButton(std::string_view name, bool held);
    /// The interface took the present press of the primary pointer (a button, a panel, an
    /// overlay): "Fire1" does not see it, down or up. Ends once the pointer is let go.
    void claimPointer() { pointerClaimed_ = true; }
    [[nodiscard]] bool pointerClaimed() const { return pointerClaimed_; }
    /// Whether the player's last press was a finger on the screen (true) or a key, a mouse
    /// button or a gamepad (false): words on screen name keys only for a player who has them.
    [[nodiscard]] bool lastPressByTouch() const { return lastPressByTouch_; }
    void setLastPressByTouch(bool touch) { lastPressByTouch_ = touch; }

private:
    struct State {
        bool held = false, down = false, up = false;
    };
    static void setState(State& s, bool held);
    static std::size_t idx(Key k) { return static_cast<std::size_t>(k); }
    static bool validMouse(int b) { return b >= 0 && b < kMouseButtons; }
    State combined(std::string_view name) const;

    std::array<State, static_cast<std::size_t>(Key::Count)> keys_{};
    std::array<State, kMouseButtons> mouse_{};
    std::unordered_map<std::string, State> virtual_;
    glm::vec2 mousePos_{0.0f};
    glm::vec3 accel_{0.0f};
    bool pointerClaimed_ = false;
    bool lastPressByTouch_ = false;
    float tiltZero_ = 0.0f;
    bool tiltInverted_ = false;
};

/// Something that feeds input each frame: a device layer, a script or the autopilot.
class InputSource {
public:
    virtual ~InputSource() = default;
    /// Called once per frame after `Input::beginFrame`, before the scene runs.
    virtual void poll(Engine& engine) = 0;
};

} // namespace eng
