#pragma once
// Acting on references the scene filled in. Each helper reports false when the reference
// is empty, so an operation can end at the step that needed the missing piece.
#include <string>

#include "engine/components/AudioSource.h"
#include "engine/components/Button.h"
#include "engine/components/Label.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game::refs {

/// Shows or hides the object.
inline bool setShown(const eng::ObjectRef& o, bool on)
{
    if (!o) return false;
    o->setActive(on);
    return true;
}

/// Makes the button usable or greyed out.
inline bool setInteractable(const eng::Ref<eng::Button>& b, bool on)
{
    if (!b) return false;
    b->interactable = on;
    return true;
}

/// Plays the sound from its start.
inline bool play(const eng::Ref<eng::AudioSource>& s)
{
    if (!s) return false;
    s->play();
    return true;
}

/// Sets the label's text.
inline bool setText(const eng::Ref<eng::Label>& l, std::string text)
{
    if (!l) return false;
    l->text = std::move(text);
    return true;
}

} // namespace game::refs
