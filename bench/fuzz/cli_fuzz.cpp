// Fuzz target: the command-line parser. The input is split at NUL bytes into arguments. A
// refused command line gives one line; an accepted one holds values within their ranges.
#include "app/CommandLine.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> args;
    for (std::size_t start = 0; start <= all.size();) {
        const std::size_t end = std::min(all.find('\0', start), all.size());
        args.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    constexpr app::SceneRange kScenes{0, 10};
    const app::ParseResult r = app::parseCommandLine(args, kScenes);
    if (!r.error.empty()) {
        check(r.error.find_first_of("\r\n") == std::string::npos);
        return 0;
    }
    const app::Options& o = r.options;
    check(o.scene >= kScenes.first && o.scene <= kScenes.last);
    check(o.fps >= 0 && o.fps <= 1000);
    check(o.frames == -1 || o.frames >= 1);
    check(o.windowWidth >= 160 && o.windowHeight >= 120);
    return 0;
}
