// Work aside: sized by the cores there are, and every piece still runs and returns.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "engine/core/Aside.h"

namespace {

// Starts three more jobs than there are turns and records how many overlap, then takes the turns
// by hand to show that a new job waits for a free one. The job results come back through futures,
// which also mark when the counters are final.
TEST(Aside, NoMorePiecesRunAtOnceThanThereAreTurnsAndEachReturnsItsResult) {
    const int turns = eng::asideWorkers();
    ASSERT_GE(turns, 1);
    std::atomic<int> running{0}, most{0};
    std::vector<std::future<int>> pieces;
    for (int i = 0; i < turns + 3; ++i)
        pieces.push_back(eng::startAside([&running, &most, i] {
            const int now = ++running;
            int seen = most.load();
            // A failed exchange reloads seen, so a higher peak set by another thread is kept
            // rather than overwritten.
            while (now > seen && !most.compare_exchange_weak(seen, now)) {}
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            --running;
            return i * i;
        }));
    for (int i = 0; i < turns + 3; ++i) EXPECT_EQ(pieces[static_cast<std::size_t>(i)].get(), i * i);
    EXPECT_LE(most.load(), turns);
    EXPECT_GE(most.load(), 1);
}

TEST(Aside, AThreadHoldingEveryTurnHoldsBackNewWorkUntilItGivesOneBack) {
    std::vector<std::unique_ptr<eng::AsideTurn>> held;
    for (int i = 0; i < eng::asideWorkers(); ++i) held.push_back(std::make_unique<eng::AsideTurn>());
    std::future<int> waiting = eng::startAside([] { return 7; });
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(30)), std::future_status::timeout);
    // Destroying one turn frees it; calling get() before this would block the test.
    held.pop_back();
    EXPECT_EQ(waiting.get(), 7);
}

} // namespace
