#pragma once
// A template: builds a fresh copy of an object (with its children and components) in a
// scene. The scene data makes templates; spawners copy them.
#include <functional>
#include <memory>
#include <string>

namespace eng {

class GameObject;
class Scene;

struct Template {
    std::string name;
    /// Builds the copy under no parent at the template's own placement and returns its root.
    std::function<GameObject&(Scene&)> build;
};

using Prefab = std::shared_ptr<const Template>;

inline Prefab makePrefab(std::string name, std::function<GameObject&(Scene&)> build) {
    return std::make_shared<const Template>(Template{std::move(name), std::move(build)});
}

} // namespace eng
