// The browser's side of the scripted gamepad: a page has no FIFO to read pad lines from
// (its own tests drive the page through the browser), so none is attached.
#include "engine/platform/VirtualGamepad.h"

namespace eng {

std::unique_ptr<VirtualGamepad> VirtualGamepad::attach(const std::string&, std::string& error) {
    error = "a scripted gamepad (NITRO_VIRTUAL_PAD) is a desktop test tool: the browser has none";
    return nullptr;
}

VirtualGamepad::~VirtualGamepad() = default;

void VirtualGamepad::poll() {}

} // namespace eng
