#include "engine/core/Routine.h"

#include <algorithm>

namespace eng {

namespace {
// Rounding slack so that a wait of n frames of equal length ends on the n-th frame.
constexpr double kSlack = 1e-7;
} // namespace

void RoutineRunner::start(Routine routine, std::weak_ptr<Life> owner, double now) {
    if (routine.done()) return;
    const float wait = routine.resume();
    if (routine.done()) return;
    entries_.push_back(Entry{std::move(routine), std::move(owner), now + wait});
}

void RoutineRunner::resumeDue(double now) {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.routine.done() || e.owner.expired() || e.resumeAt > now + kSlack) continue;
        // Resuming may start new routines and reallocate the list: move the routine out.
        Routine r = std::move(e.routine);
        const float wait = r.resume();
        Entry& back = entries_[i];
        if (!r.done()) {
            back.routine = std::move(r);
            back.resumeAt = now + wait;
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return e.routine.done() || e.owner.expired(); });
}

} // namespace eng
