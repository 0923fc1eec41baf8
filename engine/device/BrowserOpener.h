#pragma once
// Opens web addresses in the user's browser through xdg-open, started directly (no shell):
// the address is one argument of the program. Only http:// and https:// addresses with a
// host and no spaces or control characters are opened; anything else is refused.
#include <string>
#include <string_view>

#include "engine/core/Device.h"

namespace eng {

/// True for an http(s) address with a host and no spaces or control characters.
[[nodiscard]] bool isOpenableWebAddress(std::string_view url);

class BrowserOpener : public UrlOpener {
public:
    /// `program` is looked up on PATH unless it contains a slash (tests pass a script).
    explicit BrowserOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    /// Starts the browser program with the address; false when refused or not started.
    bool open(std::string_view url) override;

private:
    std::string program_;
};

} // namespace eng
