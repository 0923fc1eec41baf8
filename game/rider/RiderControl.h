#pragma once
// The seam between a rider and whoever rides it. Every frame, first thing, a rider reads
// one small controller state from its source and takes what changed into its own held
// flags (`leftpressed`, `rightpressed`, `iswheelie`, `hasjump`); the rules of the riding
// read those flags and the tilt, never a button. A source is a person's devices (the
// on-screen buttons, which desktop keys and a gamepad work too, and the tilt reading), or
// a recording played back. The pilots ride as a person does, through the on-screen buttons.
//
// Changes, not levels, are taken: a rule that drops a flag on its own (a speed pickup ends
// the wheelie) keeps it dropped while the wheelie stays held, as it does for a person.
#include "engine/core/Input.h"

namespace game::rider {

/// What a rider is told in one frame.
struct ControllerState {
    float steer = 0.0f;   ///< held steering: -1 left .. 1 right (the buttons give -1, 0 or 1)
    bool wheelie = false; ///< the wheelie is held
    bool jump = false;    ///< the jump is held
    float tilt = 0.0f;    ///< the device's sideways acceleration, which steers in tilt mode
    bool operator==(const ControllerState&) const = default;
};

/// Where a rider's controller state comes from.
class ControlSource {
public:
    virtual ~ControlSource() = default;
    /// The state for this frame.
    [[nodiscard]] virtual ControllerState read(const eng::Input& input) = 0;
};

/// A person's devices: the on-screen steering, wheelie and jump buttons held (their
/// press and release, bound by the scene), the keyboard's test keys T (left) and Y
/// (right), the virtual "Jump" button, and the tilt reading.
class DeviceControls final : public ControlSource {
public:
    void setLeft(bool held) { left_ = held; }
    void setRight(bool held) { right_ = held; }
    void setWheelie(bool held) { wheelie_ = held; }
    void setJump(bool held) { jump_ = held; }
    /// Right wins while both steering buttons are held.
    [[nodiscard]] ControllerState read(const eng::Input& input) override;

private:
    bool left_ = false, right_ = false, wheelie_ = false, jump_ = false;
};

/// A rider's end of the seam: its source (the person's devices unless another is given)
/// and the state taken last frame.
class RiderControl {
public:
    /// The rider's held flags, as the rider names them.
    struct Flags {
        bool& leftpressed;
        bool& rightpressed;
        bool& iswheelie;
        bool* hasjump = nullptr; ///< riders that jump
    };

    DeviceControls& devices() { return devices_; }
    /// Rides from `source` from the next frame on (nullptr: the person's devices again).
    /// The source must outlive its use.
    void setSource(ControlSource* source) { source_ = source; }
    /// Reads this frame's state and takes what changed since the last into `flags`.
    const ControllerState& frame(const eng::Input& input, const Flags& flags);
    /// The state read this frame.
    [[nodiscard]] const ControllerState& state() const { return last_; }

private:
    DeviceControls devices_;
    ControlSource* source_ = nullptr;
    ControllerState last_;
};

} // namespace game::rider
