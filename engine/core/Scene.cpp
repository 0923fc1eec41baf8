/*
 * Runs a scene's frame and keeps its object lists in step. One list owns the objects; the name,
 * tag, type and behaviour lists hold raw pointers into it, so an entry must leave them before its
 * object is freed. A frame starts waiting behaviours, steps physics and delivers its contacts,
 * then runs updates, due routines, the other systems, late updates and drawing. Destroying only
 * marks and counts a subtree; removal comes last, so pointers stay good until the frame ends. New
 * behaviours wait in their own list, which keeps the main one from growing while it is walked.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>
#include <span>

#include "engine/components/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/ImmediateGui.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

/// The physics world as the scene's Physics system: one step of fixed sub-steps, whose
/// contacts the scene then delivers.
class PhysicsStep final : public WorldSystem {
public:
    void step(Scene& scene, float deltaTime) override {
        // Emptied before each step so that deliverContacts does not hand out an earlier frame's
        // contacts again.
        scene.contacts_.clear();
        scene.physics_->step(deltaTime, scene.engine_->time().fixedDeltaTime, scene.contacts_);
    }
};

namespace {

/// The animation state machines as the scene's Animation system.
class AnimationStep final : public WorldSystem {
public:
    void step(Scene& scene, float deltaTime) override {
        for (Animator* a : scene.all<Animator>())
            if (a->isActiveAndEnabled()) a->advance(deltaTime);
    }
};

/// The navigation agents as the scene's Navigation system.
class NavigationStep final : public WorldSystem {
public:
    void step(Scene& scene, float deltaTime) override { scene.navigation().step(deltaTime); }
};

/// Where the oldest of the `count` entries that `gone` picks sits in `list`, found walking
/// back from the end: lists keep (roughly) the order things were made in and a frame's
/// destroys are mostly recent, so this costs what was made after them, not the whole list
/// of a long run. With fewer than `count` such entries it is 0 (and still correct).
template <class T, class Gone>
std::size_t oldestGone(const std::vector<T>& list, std::size_t count, Gone gone) {
    // Example: with 1000 entries and two leavers at 990 and 996, the walk tests 999 down to 990
    // and returns 990. A count set too high never reaches zero, so the whole list is read and the
    // result is 0.
    std::size_t i = list.size();
    while (count > 0 && i > 0)
        if (gone(list[--i])) --count;
    return count == 0 ? i : 0;
}

/// Removes the `count` entries that `gone` picks, keeping the order of the rest; returns
/// the position from which entries moved.
template <class T, class Gone>
std::size_t eraseGone(std::vector<T>& list, std::size_t count, Gone gone) {
    // Returning the size says that nothing moved, so a caller's renumbering loop from there has
    // nothing to do.
    if (count == 0) return list.size();
    const std::size_t from = oldestGone(list, count, gone);
    list.erase(std::remove_if(list.begin() + static_cast<std::ptrdiff_t>(from), list.end(), gone), list.end());
    return from;
}

bool pending(const GameObject* o) { return o->destroyPending(); }

} // namespace

Scene::Scene(Engine& engine, int buildIndex, std::string name, std::uint64_t serial)
    : engine_(&engine), buildIndex_(buildIndex), name_(std::move(name)), serial_(serial),
      physics_(std::make_unique<PhysicsWorld>()), navigation_(std::make_unique<NavigationWorld>()) {
    setSystem(WorldSlot::Physics, std::make_unique<PhysicsStep>());
    setSystem(WorldSlot::Animation, std::make_unique<AnimationStep>());
    setSystem(WorldSlot::Navigation, std::make_unique<NavigationStep>());
}

Scene::~Scene() {
    // Routines go first: their suspended frames may point at behaviours, which are still alive
    // here.
    routines_.clear();
    for (auto& s : systems_) s.reset(); // before the objects they may point at
    // Every component hears of the end while all objects still exist; the freeing starts only
    // after this loop.
    for (auto& o : objects_)
        for (auto& c : o->components_) c->onDestroyed();
    behaviours_.clear();
    incoming_.clear();
    registry_.clear();
    objects_.clear();
}

GameObject& Scene::create(std::string name, GameObject* parent) {
    // The list holds pointers to separately allocated objects, so the returned reference stays
    // good when the list grows.
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    byTag_[o.tag()].push_back(&o);
    byName_[o.name()].push_back(&o);
    if (parent) o.transform().setParent(&parent->transform(), false);
    return o;
}

GameObject& Scene::instantiate(const Prefab& prefab) {
    // The assert is absent from builds with NDEBUG, so callers must pass a prefab that has a build
    // function.
    assert(prefab && prefab->build);
    return prefab->build(*this);
}

GameObject& Scene::instantiate(const Prefab& prefab, Vec3 position) {
    // The build function finishes before the placement is set. Behaviours it adds only wait in
    // incoming_, so their start() runs in a later runStartups and sees the final position.
    GameObject& o = instantiate(prefab);
    o.transform().setPosition(position);
    return o;
}

GameObject& Scene::instantiate(const Prefab& prefab, Vec3 position, Quat rotation) {
    GameObject& o = instantiate(prefab);
    o.transform().setPositionAndRotation(position, rotation);
    return o;
}

void Scene::destroy(GameObject& object) {
    if (object.destroyPending_) return;
    markDestroyed(object);
}

void Scene::markDestroyed(GameObject& o) {
    // Counts each object once, even when a child was destroyed before its parent in the same
    // frame. removeDestroyed relies on this number being exact to know how far back to search.
    if (!o.destroyPending_) ++pendingDestroys_;
    o.destroyPending_ = true;
    for (Transform* c : o.transform().children()) markDestroyed(c->object());
}

// The old name is passed in because the object may already carry its new one. A list left empty is
// dropped, so names used once do not pile up in the map.
void Scene::forgetName(const GameObject& o, const std::string& name) {
    auto it = byName_.find(name);
    if (it == byName_.end()) return;
    eraseGone(it->second, 1, [&o](const GameObject* x) { return x == &o; });
    if (it->second.empty()) byName_.erase(it);
}

void Scene::rename(GameObject& o, const std::string& from) {
    forgetName(o, from);
    // Rebuilt from the object list, so the new name's list keeps creation order.
    auto& list = byName_[o.name()];
    // The object must already have its new name, since the scan compares against it. Objects
    // marked for removal are kept in the list too, because forgetDestroyed later expects to find
    // them there.
    list.clear();
    for (const auto& other : objects_)
        if (other->name() == o.name()) list.push_back(other.get());
}

void Scene::retag(GameObject& o, const std::string& from, const std::string& to) {
    eraseGone(byTag_[from], 1, [&o](const GameObject* x) { return x == &o; }); // mostly just made
    // Appended at the end, so a tag's list is in the order objects received the tag, and
    // findWithTag returns the earliest active one.
    byTag_[to].push_back(&o);
}

void Scene::registerComponent(Component& c, const std::type_info& type) {
    auto& list = registry_[std::type_index(type)];
    // The index is the component's position in its type's list; forgetDestroyed renumbers it when
    // earlier entries leave. `type` must be the exact class, because removal counts leavers by
    // typeid.
    c.registryIndex_ = static_cast<int>(list.size());
    list.push_back(&c);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) incoming_.push_back(b);
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    auto it = byTag_.find(std::string(tag));
    if (it == byTag_.end()) return nullptr;
    for (GameObject* o : it->second)
        if (o->activeInHierarchy()) return o;
    return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    auto it = byTag_.find(std::string(tag));
    if (it == byTag_.end()) return out;
    for (GameObject* o : it->second)
        if (o->activeInHierarchy()) out.push_back(o);
    return out;
}

GameObject* Scene::findImpl(std::string_view path, bool includeHidden) const {
    const auto slash = path.find('/');
    // Without a slash the position is npos and substr yields the whole text, so a plain name
    // matches at any depth.
    const auto named = byName_.find(path.substr(0, slash));
    if (named == byName_.end()) return nullptr;
    for (GameObject* o : named->second) {
        if (slash != std::string_view::npos && o->transform().parent()) continue; // paths start at a root
        GameObject* cur = o;
        std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // For "A/B/C" the candidates are roots named A and `rest` is "B/C"; the loop steps to
        // child B, then to C, and ends with `rest` empty. Each step takes the first child of that
        // name; if the path breaks off, the next root is tried.
        while (cur && !rest.empty()) {
            const auto s = rest.find('/');
            Transform* child = cur->transform().find(rest.substr(0, s));
            cur = child ? &child->object() : nullptr;
            rest = s == std::string_view::npos ? std::string_view{} : rest.substr(s + 1);
        }
        // Only the object at the end of the path is tested; with a path, a hidden root does not
        // stop the search by itself.
        if (cur && (includeHidden || cur->activeInHierarchy())) return cur;
    }
    return nullptr;
}

GameObject* Scene::find(std::string_view nameOrPath) const { return findImpl(nameOrPath, false); }
GameObject* Scene::findIncludingHidden(std::string_view nameOrPath) const { return findImpl(nameOrPath, true); }

void Scene::startRoutine(Routine r, const Component& owner) {
    routines_.start(std::move(r), owner.life(), engine_->time().time, engine_->time().frameCount);
}

void Scene::runStartups() {
    // Behaviours added during the previous frame join the frame now.
    behaviours_.insert(behaviours_.end(), incoming_.begin(), incoming_.end());
    incoming_.clear();
    // Goes over the whole list each frame, so a behaviour that was inactive when it joined starts
    // in the first frame that finds it active. One added by a start() call waits for the next
    // frame.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started_ || b->object().destroyPending() || !b->isActiveAndEnabled()) continue;
        b->started_ = true;
        b->start();
    }
}

void Scene::setSystem(WorldSlot slot, std::unique_ptr<WorldSystem> system) {
    systems_[static_cast<std::size_t>(slot)] = std::move(system);
}

void Scene::stepSystems(WorldSlot first, WorldSlot last) {
    const float dt = engine_->time().deltaTime;
    // `last` is included, so passing the same slot twice steps just that one. Empty slots are
    // skipped.
    for (auto i = static_cast<std::size_t>(first); i <= static_cast<std::size_t>(last); ++i)
        if (WorldSystem* s = systems_[i].get()) s->step(*this, dt);
}

void Scene::deliverContacts() {
    auto tell = [](GameObject& self, GameObject& other, bool trigger) {
        if (!self.activeInHierarchy()) return;
        // Copy: a handler may add components to its own object.
        std::vector<Behaviour*> targets;
        for (auto& c : self.components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->started()) targets.push_back(b);
        for (Behaviour* b : targets) {
            if (trigger) b->onTriggerEnter(other);
            else b->onCollisionEnter(other);
        }
    };
    for (const ContactEvent& e : contacts_) {
        // Both sides are told, each checked just before its turn: if a's handler deactivates b, b
        // hears nothing. Both pointers hold even if a handler destroys an object, as removal waits
        // for the frame's end.
        tell(*e.a, *e.b, e.trigger);
        tell(*e.b, *e.a, e.trigger);
    }
}

// Steps 1 to 8 of the frame written out in Engine.h.
void Scene::runFrame(ImmediateGui* gui) {
    runStartups();
    stepSystems(WorldSlot::Physics, WorldSlot::Physics);
    deliverContacts();
    // Fixed for all the passes below: components added from here on go to incoming_, and nothing
    // leaves behaviours_ before removeDestroyed.
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started_ && b->isActiveAndEnabled()) b->update();
    }
    routines_.resumeDue(engine_->time().time, engine_->time().frameCount);
    stepSystems(WorldSlot::Animation, WorldSlot::Trails);
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started_ && b->isActiveAndEnabled()) b->lateUpdate();
    }
    if (DebugDraw& draw = engine_->debugDraw(); draw.active())
        for (std::size_t i = 0; i < n; ++i) {
            Behaviour* b = behaviours_[i];
            if (b->started_ && b->isActiveAndEnabled()) b->onDebugDraw(draw);
        }
    if (gui) {
        gui->beginPass();
        for (std::size_t i = 0; i < n; ++i) {
            Behaviour* b = behaviours_[i];
            if (b->started_ && b->isActiveAndEnabled()) b->onGui(*gui);
        }
    }
    removeDestroyed();
}

void Scene::removeDestroyed() {
    if (pendingDestroys_ == 0) return;
    const std::size_t count = pendingDestroys_;
    pendingDestroys_ = 0;
    auto gone = [](const std::unique_ptr<GameObject>& o) { return o->destroyPending_; };
    const auto first = static_cast<std::ptrdiff_t>(oldestGone(objects_, count, gone));
    // Survivors made after the oldest leaver are in this range too, hence the check in both loops
    // below.
    const auto doomed = std::span(objects_).subspan(static_cast<std::size_t>(first));
    // Detach destroyed subtrees from surviving parents first.
    for (auto& o : doomed) {
        if (!o->destroyPending_) continue;
        Transform* p = o->transform().parent();
        // Only the top of a destroyed subtree needs this; further down, parent and child leave
        // together.
        if (p && !p->object().destroyPending_) {
            eraseGone(p->children_, 1, [&o](const Transform* t) { return t == &o->transform(); });
            o->transform().parent_ = nullptr;
        }
    }
    Leaving leaving;
    for (auto& o : doomed) {
        if (!o->destroyPending_) continue;
        // Called before the life token goes, so Refs to this object still resolve inside the
        // handlers.
        for (auto& c : o->components_) c->onDestroyed();
        o->life_.reset(); // every Ref to it now reads empty
        ++leaving.perName[o->name()];
        ++leaving.perTag[o->tag()];
        for (auto& c : o->components_) {
            ++leaving.perType[std::type_index(typeid(*c))];
            if (dynamic_cast<const Behaviour*>(c.get())) ++leaving.behaviours;
        }
    }
    // Must come before the erase: the lists' tests read each object through its pointer, and the
    // keys in `leaving` are views that own no text.
    forgetDestroyed(leaving);
    objects_.erase(std::remove_if(objects_.begin() + first, objects_.end(), gone), objects_.end());
}

void Scene::forgetDestroyed(const Leaving& leaving) {
    // Each list is walked once for all its leavers: a kill takes hundreds of segments of
    // one name at once.
    for (const auto& [name, n] : leaving.perName) {
        auto it = byName_.find(name);
        if (it == byName_.end()) continue;
        eraseGone(it->second, n, pending);
        if (it->second.empty()) byName_.erase(it);
    }
    for (const auto& [tag, n] : leaving.perTag) eraseGone(byTag_[std::string(tag)], n, pending);
    auto componentGone = [](const Component* c) { return c->object().destroyPending(); };
    for (const auto& [type, n] : leaving.perType) {
        auto& list = registry_[type];
        // Example: when entries 2 and 4 of six leave, eraseGone returns 2, and the former 3 and 5
        // are renumbered 2 and 3.
        for (std::size_t i = eraseGone(list, n, componentGone); i < list.size(); ++i)
            list[i]->registryIndex_ = static_cast<int>(i);
    }
    auto behaviourGone = [](const Behaviour* b) { return b->object().destroyPending(); };
    const std::size_t waiting = incoming_.size();
    std::erase_if(incoming_, behaviourGone);
    // Leavers still waiting in incoming_ never reached behaviours_, so they are subtracted: with
    // five leaving and two of them waiting, three are looked for. Too high a count would cost a
    // walk of the whole list.
    eraseGone(behaviours_, leaving.behaviours - (waiting - incoming_.size()), behaviourGone);
    routines_.dropEnded(); // before the behaviours their frames point at are freed
}

} // namespace eng
