/*
 * Keeps an object's effective active state, name and tag in step with its scene. Activity flows
 * downwards: setActive and hierarchyChanged both hand the parent's state to refreshActive, which
 * recurses through the child transforms. Components owned here hear of a change through
 * notifyWorldChanged.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

#include <utility>

namespace eng {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), transform_(*this), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setName(std::string name) {
    if (name == name_) return;
    std::string from = std::exchange(name_, std::move(name));
    // By now name_ holds the new name, so the old one is passed along; setTag instead calls the
    // scene while tag_ is still the old tag.
    scene_->rename(*this, from);
}

void GameObject::setTag(std::string tag) {
    if (tag == tag_) return;
    scene_->retag(*this, tag_, tag);
    tag_ = std::move(tag);
}

void GameObject::setActive(bool on) {
    if (on == activeSelf_) return;
    activeSelf_ = on;
    const Transform* p = transform_.parent();
    refreshActive(p ? p->object().activeInHierarchy() : true);
}

void GameObject::refreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // An unchanged result ends the walk, since children depend on this object only through this
    // flag.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    notifyWorldChanged();
    for (Transform* c : transform_.children()) c->object().refreshActive(now);
}

void GameObject::hierarchyChanged() {
    const Transform* p = transform_.parent();
    refreshActive(p ? p->object().activeInHierarchy() : true);
    transform_.invalidate();
}

void GameObject::notifyWorldChanged() {
    if (worldListeners_ == 0) return;
    // The count keeps rising past the array's size, so a fourth listener switches this to walking
    // the components.
    if (worldListeners_ <= kKeptListeners) {
        const int n = worldListeners_;
        for (int i = 0; i < n; ++i) listeners_[static_cast<std::size_t>(i)]->onWorldChanged();
        return;
    }
    for (auto& c : components_)
        if (c->wantsWorld_) c->onWorldChanged();
}

void GameObject::addWorldListener(Component& c) {
    if (worldListeners_ < kKeptListeners) listeners_[static_cast<std::size_t>(worldListeners_)] = &c;
    ++worldListeners_;
}

void GameObject::attach(std::unique_ptr<Component> c, const std::type_info& type) {
    c->object_ = this;
    // Stays valid after the move, which transfers ownership without relocating the component.
    Component* raw = c.get();
    components_.push_back(std::move(c));
    scene_->registerComponent(*raw, type);
    raw->onAttached();
}

} // namespace eng
