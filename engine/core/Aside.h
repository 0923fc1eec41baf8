#pragma once
// Work started aside of the calling thread: on a worker thread where the platform has
// threads; in the web build (a page without cross-origin isolation has no threads) it runs
// at once on the calling thread, and the future is ready when startAside returns. Either
// way the caller takes the result with get() and may poll it with wait_for(0).
#include <future>
#include <type_traits>
#include <utility>

namespace eng {

template <class Work>
[[nodiscard]] std::future<std::invoke_result_t<std::decay_t<Work>>> startAside(Work&& work) {
#ifdef __EMSCRIPTEN__
    std::packaged_task<std::invoke_result_t<std::decay_t<Work>>()> task(std::forward<Work>(work));
    auto result = task.get_future();
    task();
    return result;
#else
    return std::async(std::launch::async, std::forward<Work>(work));
#endif
}

} // namespace eng
