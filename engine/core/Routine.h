#pragma once
// Timed routines: a behaviour's sequence that runs its first steps at once, then waits
// seconds of game time (`co_await Wait{2}`) and resumes after the frame's per-frame steps.
// Written as C++20 coroutines:
//
//     eng::Routine Rider::HideColliders() {
//         speed = 120;
//         co_await eng::Wait{3};
//         speed = 40;
//     }
//     startRoutine(HideColliders());
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {

/// Waits this many seconds of game time; 0 waits until the next frame.
struct Wait {
    float seconds = 0.0f;
};

class Routine {
public:
    struct promise_type {
        float pendingWait = 0.0f;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        std::suspend_always await_transform(Wait w) {
            pendingWait = w.seconds;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    [[nodiscard]] bool done() const { return !h_ || h_.done(); }
    /// Runs until the next wait or the end; returns the wait asked for.
    float resume() {
        h_.resume();
        return h_.promise().pendingWait;
    }

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

/// Runs the routines of one scene. Owned by the scene, so routines end with it.
class RoutineRunner {
public:
    /// Runs the routine's first steps now and schedules the rest; `owner` ends it when destroyed.
    void start(Routine routine, std::weak_ptr<Life> owner, double now, std::uint64_t frame);
    /// Resumes every routine whose wait is over at game time `now`; a routine never
    /// resumes in the frame it was started or last resumed in.
    void resumeDue(double now, std::uint64_t frame);
    /// Ends the routines whose owner is gone.
    void dropEnded();
    [[nodiscard]] std::size_t running() const { return entries_.size(); }
    void clear() { entries_.clear(); }

private:
    struct Entry {
        Routine routine;
        std::weak_ptr<Life> owner;
        double resumeAt = 0.0;
        std::uint64_t lastFrame = 0;
    };
    std::vector<Entry> entries_;
};

} // namespace eng
