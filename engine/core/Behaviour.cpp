/*
 * Forwards the shortcuts of game code to the engine and scene, looked up through the object at
 * each call. They need an attached behaviour, so a constructor must not use them.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

Time& Behaviour::time() const { return engine().time(); }
DebugDraw& Behaviour::debugDraw() const { return engine().debugDraw(); }
Input& Behaviour::input() const { return engine().input(); }
SettingsStore& Behaviour::store() const { return engine().store(); }
Random& Behaviour::random() const { return engine().random(); }
Log& Behaviour::log() const { return engine().log(); }
// The routine is moved in, with this behaviour passed as its owner.
void Behaviour::startRoutine(Routine r) { scene().startRoutine(std::move(r), *this); }
GameObject* Behaviour::findWithTag(std::string_view tag) const { return scene().findWithTag(tag); }
void Behaviour::destroy(GameObject& o) const { scene().destroy(o); }

} // namespace eng
