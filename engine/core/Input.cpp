/*
 * Turns held or released writes into down and up marks that last one frame. A named button is the
 * union of its key, mouse and virtual states. beginFrame has to run before a frame's writes, or it
 * would wipe their marks.
 */
#include "engine/core/Input.h"

namespace eng {

void Input::beginFrame() {
    // Releasing the mouse leaves the claim in place until this next call, so Fire1 misses the up
    // mark as well.
    if (!mouse_[0].held) pointerClaimed_ = false; // the claimed press was let go
    for (auto& s : keys_) s.down = s.up = false;
    for (auto& s : mouse_) s.down = s.up = false;
    for (auto& [name, s] : virtual_) s.down = s.up = false;
}

void Input::setState(State& s, bool held) {
    // A press and release within one frame leaves both marks set and held false.
    if (held && !s.held) s.down = true;
    if (!held && s.held) s.up = true;
    s.held = held;
}

void Input::setVirtualButton(std::string_view name, bool held) {
    auto it = virtual_.find(std::string(name));
    if (it == virtual_.end()) it = virtual_.emplace(std::string(name), State{}).first;
    setState(it->second, held);
}

Input::State Input::combined(std::string_view name) const {
    State out;
    auto merge = [&out](const State& s) {
        out.held |= s.held;
        out.down |= s.down;
        out.up |= s.up;
    };
    if (name == "Fire1") {
        merge(keys_[idx(Key::LeftCtrl)]);
        if (!pointerClaimed_) merge(mouse_[0]);
    } else if (name == "Jump") {
        merge(keys_[idx(Key::Space)]);
    }
    if (auto it = virtual_.find(std::string(name)); it != virtual_.end()) merge(it->second);
    return out;
}

bool Input::button(std::string_view name) const { return combined(name).held; }
bool Input::buttonDown(std::string_view name) const { return combined(name).down; }
bool Input::buttonUp(std::string_view name) const { return combined(name).up; }

} // namespace eng
