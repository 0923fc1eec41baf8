// Fuzz target: the save loader. The input is written as the save file, which the SQLite
// store then opens, reads, writes to and reopens. Whatever the bytes, the open succeeds (an
// unreadable file is moved aside), every log line is one line, and a value written is
// there after reopening.
#include "engine/store/SqliteStore.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void check(bool ok) {
    if (!ok) std::abort();
}

/// A directory of this fuzzing process, emptied before every input.
const fs::path& workDir() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("nitro-save-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

void emptyDir(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
}

const char* const kKeys[] = {"totalcoins", "select", "bestscore", "score", "energy", "CounterRater1", "settings", ""};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& dir = workDir();
    emptyDir(dir);
    const fs::path save = dir / "save.db";
    std::ofstream(save, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    const auto log = [](std::string_view line) { check(line.find_first_of("\r\n") == std::string_view::npos); };
    {
        auto opened = eng::SqliteStore::open(save, log);
        check(opened.store != nullptr);
        check(opened.error.find_first_of("\r\n") == std::string::npos);
        int sum = 0;
        for (const char* key : kKeys) {
            sum += opened.store->getInt(key) + static_cast<int>(opened.store->getString(key).size());
            (void)opened.store->getFloat(key);
        }
        (void)sum;
        opened.store->setInt("totalcoins", opened.store->getInt("totalcoins") ^ 1);
        opened.store->setString("fuzz", "written");
    }
    auto again = eng::SqliteStore::open(save, log);
    check(again.store != nullptr);
    check(again.store->getString("fuzz") == "written");
    return 0;
}
