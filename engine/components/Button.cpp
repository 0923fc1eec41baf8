#include "engine/components/Button.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

bool Button::accepting() const { return interactable && isActiveAndEnabled(); }

void Button::fire(const std::vector<Action>& actions) {
    // Copy: an action may rebind the button or load a scene.
    const std::vector<Action> run = actions;
    for (const auto& a : run)
        if (a) a();
}

void Button::press() {
    if (!accepting()) return;
    held_ = true;
    fire(onPress);
}

void Button::release() {
    // A release always ends a hold, even if the button was hidden meanwhile, so a held
    // steering input cannot stick.
    const bool was = held_;
    held_ = false;
    if (was || accepting()) fire(onRelease);
}

void Button::click() {
    if (!accepting()) return;
    object().scene().engine().clicked(object().name());
    fire(onClick);
}

} // namespace eng
