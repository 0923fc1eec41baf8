#pragma once
// A behaviour: game code attached to an object. Where each step below runs in the frame is
// written out in engine/core/Engine.h. `start` runs once, at the beginning of the first
// frame after the behaviour was added while its object is active.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {

class DebugDraw;
class GameObject;
class ImmediateGui;
class Input;
class Random;
class Log;
class SettingsStore;
struct Time;

class Behaviour : public Component {
public:
    /// Start-up step: once, before the first per-frame step.
    virtual void start() {}
    /// Per-frame step; skipped while disabled or while the object is inactive.
    virtual void update() {}
    /// Late step, after every per-frame step and routine of the frame.
    virtual void lateUpdate() {}
    /// Immediate-mode interface pass.
    virtual void onGui(ImmediateGui&) {}
    /// Debug-drawing step, after the late steps, only while debug drawing is on.
    virtual void onDebugDraw(DebugDraw&) {}
    /// This object's volume entered a trigger volume, or a volume entered this trigger.
    virtual void onTriggerEnter(GameObject&) {}
    /// This object's solid volume (or character mover) touched another solid volume.
    virtual void onCollisionEnter(GameObject&) {}
    /// 2D trigger entry (flat pickups); the other object's name classifies it.
    virtual void onTriggerEnter2D(GameObject&) {}

    [[nodiscard]] bool started() const { return started_; }

protected:
    // Shortcuts to the engine's services for game code.
    [[nodiscard]] Time& time() const;
    [[nodiscard]] Input& input() const;
    [[nodiscard]] SettingsStore& store() const;
    [[nodiscard]] Random& random() const;
    [[nodiscard]] Log& log() const;
    /// This frame's debug drawing (calls are dropped while it is off).
    [[nodiscard]] DebugDraw& debugDraw() const;
    /// Starts a timed routine owned by this behaviour's object.
    void startRoutine(Routine r);
    /// First active object with the tag, or nullptr.
    [[nodiscard]] GameObject* findWithTag(std::string_view tag) const;
    /// Requests a destroy at the end of the frame.
    void destroy(GameObject& o) const;

private:
    friend class Scene;
    bool started_ = false;
};

} // namespace eng
