#include "engine/core/Aside.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sched.h>
#endif

namespace eng {

namespace {

/// The cores this process may run on: its affinity mask where the system tells it, else
/// the machine's count (0 when unknown).
int usableCores() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
#endif
    return static_cast<int>(std::thread::hardware_concurrency());
}

/// The turns: handed out in the order they were asked for.
struct Turns {
    std::mutex mutex;
    std::condition_variable changed;
    int free = asideWorkers();
    std::uint64_t nextTicket = 0;
    std::uint64_t nextServed = 0;
};

Turns& turns() {
    static Turns t;
    return t;
}

} // namespace

int asideWorkers() {
    static const int workers = std::max(1, usableCores() - 1);
    return workers;
}

AsideTurn::AsideTurn() {
#ifndef __EMSCRIPTEN__
    Turns& t = turns();
    std::unique_lock<std::mutex> lock(t.mutex);
    const std::uint64_t mine = t.nextTicket++;
    t.changed.wait(lock, [&] { return mine == t.nextServed && t.free > 0; });
    --t.free;
    ++t.nextServed;
    t.changed.notify_all(); // the next in line may find a turn free too
#endif
}

AsideTurn::~AsideTurn() {
#ifndef __EMSCRIPTEN__
    Turns& t = turns();
    {
        std::lock_guard<std::mutex> lock(t.mutex);
        ++t.free;
    }
    t.changed.notify_all();
#endif
}

} // namespace eng
