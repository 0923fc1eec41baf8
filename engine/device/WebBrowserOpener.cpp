// The web build's browser opener (engine/device/BrowserOpener.h): the address opens in a
// new tab of the browser the game runs in, which keeps the game's tab as it is. The tap
// that asked for it was a moment ago (the game reads taps at its next frame), well within
// the time browsers let a page open a tab after the player's gesture.
#include "engine/device/BrowserOpener.h"

#include <emscripten.h>

#include <string>

namespace eng {

namespace {
// JavaScript inside the macro stays as written.
// clang-format off
EM_JS(void, nitroOpenTab, (const char* url), {
    window.open(UTF8ToString(url), '_blank', 'noopener'); // no tab object comes back with 'noopener'
});
// clang-format on
} // namespace

bool BrowserOpener::open(std::string_view url) {
    if (!isOpenableWebAddress(url)) return false;
    const std::string address(url);
    nitroOpenTab(address.c_str());
    return true;
}

} // namespace eng
