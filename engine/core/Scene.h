#pragma once
// One loaded scene: owns its objects, routines, physics and other world systems, and runs
// the scene's part of the frame (the order is written out once, in Engine.h).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/core/WorldSystem.h"

namespace eng {

class Behaviour;
class Engine;
class NavigationWorld;
class PhysicsWorld;
struct ContactEvent;

/// A read-only list of components of one type, seen as T.
template <class T>
class ComponentView {
public:
    explicit ComponentView(const std::vector<Component*>* list) : list_(list) {}
    struct Iterator {
        std::vector<Component*>::const_iterator it;
        T* operator*() const { return static_cast<T*>(*it); }
        Iterator& operator++() {
            ++it;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return it != o.it; }
    };
    [[nodiscard]] Iterator begin() const { return {list_ ? list_->begin() : empty().begin()}; }
    [[nodiscard]] Iterator end() const { return {list_ ? list_->end() : empty().end()}; }
    [[nodiscard]] std::size_t size() const { return list_ ? list_->size() : 0; }
    [[nodiscard]] T* operator[](std::size_t i) const { return static_cast<T*>((*list_)[i]); }

private:
    static const std::vector<Component*>& empty() {
        static const std::vector<Component*> e;
        return e;
    }
    const std::vector<Component*>* list_;
};
class ImmediateGui;

/// Fog, ambient light and sky of a scene, read by the renderer.
struct RenderSettings {
    Vec3 skyColor{0.55f, 0.75f, 0.95f};
    Vec3 ambientColor{0.45f, 0.45f, 0.5f};
    bool fog = true;
    Vec3 fogColor{0.55f, 0.75f, 0.95f};
    float fogStart = 150.0f;
    float fogEnd = 900.0f;
    /// Show the frame's debug drawing (lines, cubes, spheres) over the 3D view.
    bool debugDrawing = false;
};

class Scene {
public:
    /// `serial` tells this load apart from every other load of the application's life.
    Scene(Engine& engine, int buildIndex, std::string name, std::uint64_t serial = 0);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] Engine& engine() const { return *engine_; }
    [[nodiscard]] int buildIndex() const { return buildIndex_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    /// Which load this is: a new number for every scene load, never repeated (a new scene
    /// may sit at the address of the one it replaced; this tells them apart).
    [[nodiscard]] std::uint64_t loadSerial() const { return serial_; }
    [[nodiscard]] PhysicsWorld& physics() { return *physics_; }
    /// The walkable mesh and agents; the scene builder builds it from its floors and obstacles.
    [[nodiscard]] NavigationWorld& navigation() { return *navigation_; }
    [[nodiscard]] RoutineRunner& routines() { return routines_; }
    RenderSettings renderSettings;

    // Objects ----------------------------------------------------------------------
    /// A new empty object, optionally under `parent` (local placement zero).
    GameObject& create(std::string name, GameObject* parent = nullptr);
    /// A copy of a template placed at world `position` with the template's own rotation.
    GameObject& instantiate(const Prefab& prefab, Vec3 position);
    /// A copy of a template placed at world `position` with world `rotation`.
    GameObject& instantiate(const Prefab& prefab, Vec3 position, Quat rotation);
    GameObject& instantiate(const Prefab& prefab);
    /// Removes the object and its children at the end of this frame.
    void destroy(GameObject& object);

    // Finding (active objects only) ---------------------------------------------------
    [[nodiscard]] GameObject* findWithTag(std::string_view tag) const;
    [[nodiscard]] std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    /// By name, or by a path of names from a root object ("Canvas/TheAd").
    [[nodiscard]] GameObject* find(std::string_view nameOrPath) const;
    /// Same, but hidden objects are found too.
    [[nodiscard]] GameObject* findIncludingHidden(std::string_view nameOrPath) const;
    [[nodiscard]] std::size_t objectCount() const { return objects_.size(); }
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    /// Every live component whose exact type is T (renderers, labels, sounds...), in the
    /// order they were added. Iterate it; do not keep it across frames.
    template <class T>
    [[nodiscard]] ComponentView<T> all() const {
        auto it = registry_.find(std::type_index(typeid(T)));
        return ComponentView<T>(it == registry_.end() ? nullptr : &it->second);
    }

    // World systems -------------------------------------------------------------------
    /// Puts `system` in its slot (replacing what was there; nullptr empties it). Physics
    /// and Animation are filled when the scene is made.
    void setSystem(WorldSlot slot, std::unique_ptr<WorldSystem> system);
    [[nodiscard]] WorldSystem* system(WorldSlot slot) const { return systems_[static_cast<std::size_t>(slot)].get(); }

    // The frame (called by the engine) ---------------------------------------------
    void runFrame(ImmediateGui* gui);
    void startRoutine(Routine r, const Component& owner);

private:
    friend class GameObject;
    friend class PhysicsStep;
    void retag(GameObject& o, const std::string& from, const std::string& to);
    void rename(GameObject& o, const std::string& from);
    void forgetName(const GameObject& o, const std::string& name);
    void registerComponent(Component& c, const std::type_info& type);
    void runStartups();
    void stepSystems(WorldSlot first, WorldSlot last);
    void deliverContacts();
    void removeDestroyed();
    /// How many of the objects leaving at the end of a frame each list holds.
    struct Leaving {
        std::unordered_map<std::type_index, std::size_t> perType;
        std::unordered_map<std::string_view, std::size_t> perTag;
        std::unordered_map<std::string_view, std::size_t> perName;
        std::size_t behaviours = 0;
    };
    /// Drops the destroyed objects' entries from the name, tag, type and behaviour lists.
    void forgetDestroyed(const Leaving& leaving);
    void markDestroyed(GameObject& o);
    GameObject* findImpl(std::string_view nameOrPath, bool includeHidden) const;

    Engine* engine_;
    int buildIndex_;
    std::string name_;
    std::uint64_t serial_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::array<std::unique_ptr<WorldSystem>, kWorldSlots> systems_;
    std::unique_ptr<NavigationWorld> navigation_;
    RoutineRunner routines_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> incoming_; // added this frame; they join next frame
    std::unordered_map<std::string, std::vector<GameObject*>> byTag_;
    /// Objects by name, each list in creation order (as objects_), so finding by name
    /// costs the same however many objects a long run piles up.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>> byName_;
    std::unordered_map<std::type_index, std::vector<Component*>> registry_;
    std::vector<ContactEvent> contacts_;
    std::size_t pendingDestroys_ = 0; ///< objects marked for removal at the end of this frame
};

} // namespace eng
