#include "engine/core/Routine.h"

#include <algorithm>

namespace eng {

namespace {
// Rounding slack so that a wait of n frames of equal length ends on the n-th frame.
constexpr double kSlack = 1e-7;
} // namespace

void RoutineRunner::start(Routine routine, std::weak_ptr<Life> owner, double now, std::uint64_t frame) {
    if (routine.done()) return;
    const float wait = routine.resume();
    if (routine.done()) return;
    entries_.push_back(Entry{std::move(routine), std::move(owner), now + wait, frame});
}

void RoutineRunner::dropEnded() {
    std::erase_if(entries_, [](const Entry& e) { return e.routine.done() || e.owner.expired(); });
}

void RoutineRunner::resumeDue(double now, std::uint64_t frame) {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.routine.done() || e.owner.expired() || e.lastFrame == frame || e.resumeAt > now + kSlack) continue;
        // Resuming may start new routines and reallocate the list: move the routine out.
        Routine r = std::move(e.routine);
        const float wait = r.resume();
        Entry& back = entries_[i];
        if (!r.done()) {
            back.routine = std::move(r);
            back.resumeAt = now + wait;
            back.lastFrame = frame;
        }
    }
    dropEnded();
}

} // namespace eng
