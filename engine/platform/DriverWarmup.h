#pragma once
// Warms the system's OpenGL driver on a worker thread while the main thread connects to
// the display and opens the window: an EGL context of its own that needs no window
// (Mesa's surfaceless platform) loads the driver's libraries and starts its shader
// compiler, so the window's context finds both ready (together about a quarter of a
// cold start on a software GL). Where that EGL platform is missing it does nothing; it
// never draws, and it changes nothing the window's context sees.
//
// The driver's own first-time set-up is not safe to run on two threads at once (Mesa's
// loader and software rasteriser fill shared tables as they go), so the window waits
// (`waitUntilWarm`) before it creates its context: connecting to the display and
// building the scene still overlap the warm-up, the two driver entries do not.
//
// Once the window's context has compiled its shaders the warm-up has done its part:
// released, the worker frees its context and ends its EGL display (the driver's own
// threads with it), unless the window's context is current on that same display.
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

    /// Returns once the worker is out of the driver's set-up: its context made and its
    /// first shader compiled, or given up. Call before the window's context is created.
    void waitUntilWarm();
    /// Lets the worker free its context and end its display (without waiting for it). Call
    /// on the window's thread once its context has compiled its shaders: the compiler's
    /// shared state lives while some context holds it.
    void release();
    /// Releases and waits for the worker; call before the window closes.
    void finish();

private:
    void run();
    void markWarm();
    void endDisplay(void* display);

    std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
    bool warm_ = false;          ///< the worker no longer sets the driver up
    void* display_ = nullptr;    ///< the worker's EGL display, once initialised
    bool displayShared_ = false; ///< the window's context is current on it too
    std::thread worker_;
};

} // namespace eng
