// The best runs in the save: the quicker finish of a level, the longer endless run, kept in
// a table of their own that reads back after a relaunch and after the game is killed
// while it writes them, and a save without the table has none.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "game/replay/BestRuns.h"
#include "tests/engine/store/TempDir.h"

namespace {

using namespace game::replay;

BestRun runOf(std::string slot, double figure, std::uint32_t frames = 100) {
    Recording r;
    r.run = {"0.1.0", slot == "endless" ? "endless" : "level", slot == "endless" ? 7 : 3, 5, 1};
    r.frames = frames;
    r.changes = {{0, {.steer = 127}}, {frames / 2, {.wheelie = true}}};
    return {std::move(slot), figure, std::move(r)};
}

TEST(BestRuns, TheQuickerFinishAndTheLongerRunAreKept) {
    eng::MemoryStore store;
    EXPECT_FALSE(bestRun(store, "level3", "0.1.0")); // a save without the table: none yet
    struct Offer {
        const char* slot;
        double figure;
        bool kept;
    };
    const Offer offers[] = {{"level3", 20.5, true},  {"level3", 21.0, false},  {"level3", 19.75, true},
                            {"endless", 4000, true}, {"endless", 3999, false}, {"endless", 5231, true},
                            {"", 1.0, false}};
    for (const Offer& o : offers)
        EXPECT_EQ(offerBestRun(store, runOf(o.slot, o.figure, 100 + o.figure)), o.kept) << o.slot << " " << o.figure;
    const auto level = bestRun(store, "level3", "0.1.0");
    ASSERT_TRUE(level);
    EXPECT_DOUBLE_EQ(level->figure, 19.75);
    EXPECT_EQ(level->recording.frames, 119u);
    ASSERT_TRUE(bestRun(store, "endless", "0.1.0"));
    EXPECT_DOUBLE_EQ(bestRun(store, "endless", "0.1.0")->figure, 5231);
    EXPECT_FALSE(bestRun(store, "level3", "0.2.0")); // another build's run is not ridden
    EXPECT_EQ(store.getRows(kBestRunsTable).size(), 2u);
}

TEST(BestRuns, ARowThatDoesNotReadIsReplacedAndHexIsChecked) {
    eng::MemoryStore store;
    store.setRows(kBestRunsTable, {"level2 1.000 zz", "garbage", "endless 10.000 00"});
    EXPECT_FALSE(bestRun(store, "level2", "0.1.0"));
    EXPECT_FALSE(bestRun(store, "endless", "0.1.0")); // hex, but not a recording
    EXPECT_TRUE(offerBestRun(store, runOf("level2", 30.0)));
    EXPECT_TRUE(bestRun(store, "level2", "0.1.0"));
    EXPECT_EQ(store.getRows(kBestRunsTable).size(), 3u);
    EXPECT_FALSE(fromHex("abc"));
    EXPECT_FALSE(fromHex("AB"));
    const std::vector<std::uint8_t> bytes{0, 1, 0xfe, 0xff};
    EXPECT_EQ(toHex(bytes), "0001feff");
    EXPECT_EQ(fromHex("0001feff"), bytes);
}

TEST(BestRuns, AKilledGameLeavesTheTableReadable) {
    test::TempDir dir;
    const auto save = dir / "save.db";
    {
        auto opened = eng::SqliteStore::open(save);
        ASSERT_TRUE(opened.store);
        offerBestRun(*opened.store, runOf("level1", 100.0));
        opened.store->endFrame();
        opened.store->flush();
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) { // keeps finding quicker runs, frame after frame, until killed
        auto opened = eng::SqliteStore::open(save);
        if (!opened.store) ::_exit(3);
        for (int i = 0;; ++i) {
            offerBestRun(*opened.store, runOf("level1", 99.0 - i * 1e-3, 100 + static_cast<std::uint32_t>(i % 500)));
            opened.store->endFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    auto opened = eng::SqliteStore::open(save);
    ASSERT_TRUE(opened.store) << opened.error;
    const auto best = bestRun(*opened.store, "level1", "0.1.0");
    ASSERT_TRUE(best); // what was written before is there, whole
    EXPECT_LT(best->figure, 100.0);
}

} // namespace
