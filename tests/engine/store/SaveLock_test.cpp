// Two games on one save: the second is refused while the first runs, and the first's
// progress is never touched; the lock goes with the first process, however it ends.
#include "engine/store/SaveLock.h"
#include "engine/store/SqliteStore.h"

#include "tests/engine/store/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using eng::SqliteStore;

/// Another game in a child process: opens the save, banks `coins`, says so on a pipe and
/// then plays on until it is killed.
class OtherGame {
public:
    OtherGame(const fs::path& save, int coins) {
        int ready[2];
        if (::pipe(ready) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            auto opened = SqliteStore::open(save, [](std::string_view) {});
            if (!opened.store) ::_exit(3);
            opened.store->setInt("totalcoins", coins);
            opened.store->flush();
            const char ok = 'k';
            if (::write(ready[1], &ok, 1) != 1) ::_exit(4);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char got = 0;
        running_ = pid_ > 0 && ::read(ready[0], &got, 1) == 1 && got == 'k';
        ::close(ready[0]);
    }
    ~OtherGame() { kill(); }
    OtherGame(const OtherGame&) = delete;
    OtherGame& operator=(const OtherGame&) = delete;

    [[nodiscard]] bool running() const { return running_; }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool running_ = false;
};

TEST(SaveLock, ASecondGameOnTheSameSaveIsRefusedAndChangesNothing) {
    test::TempDir dir;
    const fs::path save = dir / "save.db";
    {
        OtherGame first(save, 797);
        ASSERT_TRUE(first.running());
        std::vector<std::string> log;
        auto second = SqliteStore::open(save, [&](std::string_view line) { log.emplace_back(line); });
        EXPECT_FALSE(second.store);
        EXPECT_TRUE(second.inUse);
        EXPECT_NE(second.error.find(save.string()), std::string::npos) << second.error;
        EXPECT_NE(second.error.find("in use by another running game"), std::string::npos) << second.error;
        EXPECT_TRUE(log.empty());
        // Another save beside it is not locked by the first game's lock.
        EXPECT_TRUE(SqliteStore::open(dir / "other.db", [](std::string_view) {}).store);
    } // the first game is killed: the kernel drops its lock
    auto after = SqliteStore::open(save, [](std::string_view) {});
    ASSERT_TRUE(after.store) << after.error;
    EXPECT_EQ(after.store->getInt("totalcoins"), 797);
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
}

TEST(SaveLock, OneProcessCannotOpenOneSaveTwiceButCanReopenIt) {
    test::TempDir dir;
    const fs::path save = dir / "save.db";
    auto first = SqliteStore::open(save, [](std::string_view) {});
    ASSERT_TRUE(first.store);
    EXPECT_TRUE(SqliteStore::open(save, [](std::string_view) {}).inUse);
    first.store.reset();
    EXPECT_TRUE(SqliteStore::open(save, [](std::string_view) {}).store);
    EXPECT_TRUE(fs::exists(eng::SaveLock::lockFileOf(save))); // left for the next game
}

} // namespace
