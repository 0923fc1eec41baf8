#pragma once
// Warms the system's OpenGL driver on a worker thread while the main thread connects to
// the display and opens the window: an EGL context of its own that needs no window
// (Mesa's surfaceless platform) loads the driver's libraries and starts its shader
// compiler, so the window's context finds both ready (together about a quarter of a
// cold start on a software GL). Where that EGL platform is missing it does nothing; it
// never draws, and it changes nothing the window's context sees.
#include <condition_variable>
#include <mutex>
#include <thread>

namespace eng {

class DriverWarmup {
public:
    /// Starts the worker.
    DriverWarmup();
    /// Same as finish().
    ~DriverWarmup();
    DriverWarmup(const DriverWarmup&) = delete;
    DriverWarmup& operator=(const DriverWarmup&) = delete;

    /// Lets the worker free its context (without waiting for it). Call once the window's
    /// context has compiled its shaders: the compiler's shared state lives while some
    /// context holds it.
    void release();
    /// Releases and waits for the worker; call before the window closes.
    void finish();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
    std::thread worker_;
};

} // namespace eng
