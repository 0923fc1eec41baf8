/*
 * Reaches shared services through object_, which is null until the component is attached, and
 * tracks the enabled flag.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return object_->scene().engine(); }
std::shared_ptr<Life> Component::life() const { return object_->life(); }

// Setting the present value again does not call onEnabledChanged.
void Component::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    onEnabledChanged();
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

void Component::wantWorldChanges() {
    // Keeps repeated calls from registering the listener twice.
    if (wantsWorld_) return;
    wantsWorld_ = true;
    object_->addWorldListener(*this);
}

} // namespace eng
