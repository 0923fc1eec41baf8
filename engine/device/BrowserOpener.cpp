/*
 * Judges an address by its text alone; each open() in the program asks this before it starts
 * anything.
 */
#include "engine/device/BrowserOpener.h"

namespace eng {

namespace {

// `prefix` must be given in lower case, since only the characters of `s` are folded.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

} // namespace

bool isOpenableWebAddress(std::string_view url) {
    std::size_t rest = 0;
    if (startsWithNoCase(url, "https://")) rest = 8;
    else if (startsWithNoCase(url, "http://")) rest = 7;
    else return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    // A host must follow the scheme.
    const std::string_view after = url.substr(rest);
    return !after.empty() && after.front() != '/' && after.front() != '?' && after.front() != '#';
}

} // namespace eng
