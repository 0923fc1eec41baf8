#pragma once
// Work started aside of the calling thread: on a worker thread where the platform has
// threads; in the web build (a page without cross-origin isolation has no threads) it runs
// at once on the calling thread, and the future is ready when startAside returns. Either
// way the caller takes the result with get() and may poll it with wait_for(0); a future
// left untaken waits for its work when it goes.
//
// Work aside is sized by the cores there are: at most asideWorkers() pieces run at once,
// in the order they were started, so that on a machine of two cores start-up work does
// not crowd out the thread that opens the window. Work aside must not wait for other work
// aside (with one turn it would wait for good).
#include <future>
#include <type_traits>
#include <utility>

namespace eng {

/// How many pieces of work aside run at once: one fewer than the cores this process may
/// run on (the starting thread keeps one; under `taskset -c 0,1` that is two), at least one.
[[nodiscard]] int asideWorkers();

/// One of the asideWorkers() turns, held while it lives: the constructor waits for a free
/// one, first come first served. startAside's work takes one itself.
class AsideTurn {
public:
    AsideTurn();
    ~AsideTurn();
    AsideTurn(const AsideTurn&) = delete;
    AsideTurn& operator=(const AsideTurn&) = delete;
};

template <class Work>
[[nodiscard]] std::future<std::invoke_result_t<std::decay_t<Work>>> startAside(Work&& work) {
#ifdef __EMSCRIPTEN__
    std::packaged_task<std::invoke_result_t<std::decay_t<Work>>()> task(std::forward<Work>(work));
    auto result = task.get_future();
    task();
    return result;
#else
    return std::async(std::launch::async, [work = std::forward<Work>(work)]() mutable {
        const AsideTurn turn;
        return work();
    });
#endif
}

} // namespace eng
