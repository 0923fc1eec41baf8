#pragma once
// Placement of an object: local position, rotation and scale relative to its parent.
// World values are derived through the parent chain and cached until something changes.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    [[nodiscard]] GameObject& object() const { return *owner_; }

    // Local placement --------------------------------------------------------------
    [[nodiscard]] Vec3 localPosition() const { return localPos_; }
    [[nodiscard]] Quat localRotation() const { return localRot_; }
    [[nodiscard]] Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(eulerDegrees(degrees)); }
    void setLocalScale(Vec3 s);

    // World placement --------------------------------------------------------------
    [[nodiscard]] Vec3 position() const;
    [[nodiscard]] Quat rotation() const;
    [[nodiscard]] Vec3 eulerAngles() const { return toEulerDegrees(rotation()); }
    /// World scale, ignoring shear (product of local scales up the chain).
    [[nodiscard]] Vec3 lossyScale() const;
    [[nodiscard]] const Mat4& localToWorld() const;
    void setPosition(Vec3 p);
    void setRotation(Quat q);
    void setEulerAngles(Vec3 degrees) { setRotation(eulerDegrees(degrees)); }
    /// Sets world position and rotation together (one change notification).
    void setPositionAndRotation(Vec3 p, Quat q);

    [[nodiscard]] Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    [[nodiscard]] Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    [[nodiscard]] Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    /// Moves by `delta` in world space.
    void translate(Vec3 delta) { setPosition(position() + delta); }
    /// Rotates by Euler degrees about the object's own axes.
    void rotate(Vec3 degrees) { setLocalRotation(localRot_ * eulerDegrees(degrees)); }
    /// Turns the forward axis towards `target` (world point).
    void lookAt(Vec3 target, Vec3 worldUp = Vec3(0, 1, 0));
    /// Moves straight towards `target` by at most `maxStep`.
    void moveTowards(Vec3 target, float maxStep) { setPosition(eng::moveTowards(position(), target, maxStep)); }
    [[nodiscard]] Vec3 transformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1)); }
    [[nodiscard]] Vec3 inverseTransformPoint(Vec3 world) const;

    // Hierarchy --------------------------------------------------------------------
    [[nodiscard]] Transform* parent() const { return parent_; }
    [[nodiscard]] const std::vector<Transform*>& children() const { return children_; }
    /// Re-parents; with `keepWorld` the world placement stays as it was.
    void setParent(Transform* parent, bool keepWorld = true);
    /// Leaves the parent keeping the world placement.
    void detach() { setParent(nullptr, true); }
    /// The child with this name, or nullptr.
    [[nodiscard]] Transform* find(std::string_view childName) const;

private:
    friend class GameObject;
    friend class Scene;
    void changed();
    void invalidate();
    Mat4 parentMatrix() const;

    // What a move reads and writes comes first, the cached matrix last.
    GameObject* owner_;
    Transform* parent_ = nullptr;
    Vec3 localPos_{0.0f};
    Quat localRot_{1, 0, 0, 0};
    Vec3 localScale_{1.0f};
    mutable bool worldValid_ = false;
    std::vector<Transform*> children_;
    mutable Mat4 world_{1.0f};
};

} // namespace eng
