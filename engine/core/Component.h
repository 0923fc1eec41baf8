#pragma once
// Base of everything attached to an object: behaviours, volumes, labels, sounds...
#include <memory>

namespace eng {

class GameObject;
class Transform;
class Scene;
class Engine;
struct Life;

class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    [[nodiscard]] GameObject& object() const { return *object_; }
    [[nodiscard]] Transform& transform() const;
    [[nodiscard]] Scene& scene() const;
    [[nodiscard]] Engine& engine() const;
    [[nodiscard]] std::shared_ptr<Life> life() const;

    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    /// Enabled and on an object that is active in the hierarchy.
    [[nodiscard]] bool isActiveAndEnabled() const;

protected:
    /// Called once the component is attached to its object.
    virtual void onAttached() {}
    /// Called when the object is being removed from the scene (end of frame).
    virtual void onDestroyed() {}
    /// Called after the enabled flag changed.
    virtual void onEnabledChanged() {}
    /// Called when the object's world placement or its activity in the hierarchy changed,
    /// for components that asked for it with `wantWorldChanges()`.
    virtual void onWorldChanged() {}
    /// Subscribes this component to `onWorldChanged` (call from `onAttached`).
    void wantWorldChanges();

private:
    friend class GameObject;
    friend class Scene;
    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool wantsWorld_ = false;
    int registryIndex_ = -1; // position in the scene's per-type list
};

} // namespace eng
