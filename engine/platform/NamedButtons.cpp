#include "engine/platform/NamedButtons.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

Button* findButton(Scene& scene, std::string_view name) {
    GameObject* o = scene.find(name);
    return o ? o->get<Button>() : nullptr;
}

bool tapButton(Scene& scene, std::string_view name) {
    Button* b = findButton(scene, name);
    if (!b || !b->accepting()) return false;
    b->tap();
    return true;
}

NamedButtons::Hold* NamedButtons::find(std::string_view name) {
    for (Hold& h : holds_)
        if (h.name == name) return &h;
    return nullptr;
}

bool NamedButtons::holding(std::string_view name) const {
    return std::any_of(holds_.begin(), holds_.end(), [&](const Hold& h) { return h.name == name; });
}

void NamedButtons::down(Scene& scene, std::string_view name, int sourceId) {
    if (name.empty()) return;
    if (Hold* h = find(name)) {
        if (h->button && std::find(h->sources.begin(), h->sources.end(), sourceId) == h->sources.end())
            h->sources.push_back(sourceId);
        if (h->button) return;
        // The button went away (scene change): forget the stale hold and start afresh.
        holds_.erase(holds_.begin() + (h - holds_.data()));
    }
    Button* b = findButton(scene, name);
    if (!b || !b->accepting()) return;
    holds_.push_back(Hold{std::string(name), Ref<Button>(b), {sourceId}});
    b->press(); // may load a scene or hide things: the hold is recorded first
}

void NamedButtons::up(std::string_view name, int sourceId) {
    Hold* h = find(name);
    if (!h) return;
    auto& s = h->sources;
    s.erase(std::remove(s.begin(), s.end(), sourceId), s.end());
    if (!s.empty()) return;
    Ref<Button> button = h->button;
    holds_.erase(holds_.begin() + (h - holds_.data()));
    if (Button* b = button.get()) { // destroys wait for the end of the frame: b stays good
        b->release();
        b->click();
    }
}

void NamedButtons::cancelAll() {
    std::vector<Hold> holds;
    holds.swap(holds_);
    for (Hold& h : holds)
        if (Button* b = h.button.get()) b->release();
}

} // namespace eng
