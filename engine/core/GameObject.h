#pragma once
// An object of a scene: name, tag, active flag, placement and components.
// Objects are made and destroyed only through their Scene.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;

// Aligned to a cache line, with what a move reads first: moving an object reads its
// placement, flags and listeners from two lines, however many components it carries.
class alignas(64) GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name);
    [[nodiscard]] const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    [[nodiscard]] bool compareTag(std::string_view t) const { return tag_ == t; }

    /// The object's own active flag ("shown" / "hidden").
    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    /// Active itself and every parent active: only then do its behaviours and volumes act.
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);

    [[nodiscard]] Transform& transform() { return transform_; }
    [[nodiscard]] const Transform& transform() const { return transform_; }
    [[nodiscard]] Scene& scene() const { return *scene_; }
    [[nodiscard]] std::shared_ptr<Life> life() const { return life_; }
    /// Destroy was requested this frame; the object goes at the end of the frame.
    [[nodiscard]] bool destroyPending() const { return destroyPending_; }

    /// Attaches a new component of type T built from `args`.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c), typeid(T));
        return ref;
    }
    /// The first component that is a T (or derives from it), or nullptr.
    template <class T>
    [[nodiscard]] T* get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    /// The first T on this object or its nearest parent that has one.
    template <class T>
    [[nodiscard]] T* getInParents() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->object().get<T>()) return c;
        return nullptr;
    }
    /// The first T on this object or any descendant (depth first).
    template <class T>
    [[nodiscard]] T* getInChildren() const {
        if (T* c = get<T>()) return c;
        for (const Transform* ch : transform_.children())
            if (T* c = ch->object().getInChildren<T>()) return c;
        return nullptr;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Transform;
    friend class Component;
    friend class Scene;
    void attach(std::unique_ptr<Component> c, const std::type_info& type);
    void hierarchyChanged();
    void refreshActive(bool parentActive);
    void notifyWorldChanged();

    void addWorldListener(Component& c);

    // The components told of world changes, in the order they asked; the first few are
    // kept here, beside the placement (more than that: the component list is walked).
    static constexpr int kKeptListeners = 3;

    Scene* scene_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    int worldListeners_ = 0;
    std::array<Component*, kKeptListeners> listeners_{};
    Transform transform_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

using ObjectRef = Ref<GameObject>;

} // namespace eng
