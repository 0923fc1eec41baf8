#pragma once
// Acting on references the scene filled in, which may be empty: each helper does its one
// thing when the reference is there and reports false when it is not, so an operation can
// end at the step that needed the missing piece (or simply go on without it).
#include <string>
#include <vector>

#include "engine/components/AudioSource.h"
#include "engine/components/Button.h"
#include "engine/components/Label.h"
#include "engine/components/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game::common {

/// Shows or hides the object.
inline bool show(const eng::ObjectRef& object, bool on) {
    if (!object) return false;
    object->setActive(on);
    return true;
}

/// Shows or hides the object a component sits on.
template <class T>
bool showObjectOf(const eng::Ref<T>& component, bool on) {
    if (!component) return false;
    component->object().setActive(on);
    return true;
}

/// Sets the label's text.
inline bool setText(const eng::Ref<eng::Label>& label, std::string text) {
    if (!label) return false;
    label->text = std::move(text);
    return true;
}

/// Sets the text of labels[index], if that entry exists and is a label.
inline bool setText(const std::vector<eng::Ref<eng::Label>>& labels, std::size_t index, std::string text) {
    return index < labels.size() && setText(labels[index], std::move(text));
}

/// Makes the button usable or greyed out.
inline bool setInteractable(const eng::Ref<eng::Button>& button, bool on) {
    if (!button) return false;
    button->interactable = on;
    return true;
}

/// Plays the sound from its start.
inline bool play(const eng::Ref<eng::AudioSource>& sound) {
    if (!sound) return false;
    sound->play();
    return true;
}

inline bool stop(const eng::Ref<eng::AudioSource>& sound) {
    if (!sound) return false;
    sound->stop();
    return true;
}

/// Pauses the sound where it is; play() starts it again.
inline bool pause(const eng::Ref<eng::AudioSource>& sound) {
    if (!sound) return false;
    sound->pause();
    return true;
}

inline bool setPitch(const eng::Ref<eng::AudioSource>& sound, float pitch) {
    if (!sound) return false;
    sound->pitch = pitch;
    return true;
}

/// Plays the effect (a burst, or a running effect from its start).
inline bool play(const eng::Ref<eng::ParticleEffect>& effect) {
    if (!effect) return false;
    effect->play();
    return true;
}

inline bool stop(const eng::Ref<eng::ParticleEffect>& effect) {
    if (!effect) return false;
    effect->stop();
    return true;
}

} // namespace game::common
