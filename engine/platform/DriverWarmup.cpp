#include "engine/platform/DriverWarmup.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <cstring>

#include "engine/platform/DriverModules.h"
#include "engine/platform/MallocArenas.h"
#include "engine/platform/StartupTrace.h"

namespace eng {

namespace {

bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    const std::size_t n = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n)
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

/// Compiles one small fragment shader: the first compile of a process sets up the
/// compiler's built-in functions.
void compileOnce() {
    const char* source = "#version 330 core\nout vec4 c;\nvoid main() { c = vec4(1.0); }\n";
    const GLuint s = glCreateShader(GL_FRAGMENT_SHADER);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = GL_FALSE;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    glDeleteShader(s);
}

} // namespace

// What the worker freed (its context's state, the display's) sits in its malloc arena,
// resident and unused by the window's thread, until given back.
DriverWarmup::DriverWarmup()
    : worker_([this] {
          run();
          returnFreeMemory();
      }) {}

DriverWarmup::~DriverWarmup() { finish(); }

void DriverWarmup::release() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (released_) return;
        released_ = true;
        // With a display, EGL is loaded and set up: asking it is safe from this thread.
        displayShared_ = display_ && eglGetCurrentDisplay() == display_;
    }
    wake_.notify_all();
}

void DriverWarmup::waitUntilWarm() {
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait(lock, [this] { return warm_; });
}

void DriverWarmup::markWarm() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        warm_ = true;
    }
    wake_.notify_all();
}

void DriverWarmup::finish() {
    release();
    if (worker_.joinable()) worker_.join();
}

/// Ends the display unless the window draws through it. Mesa keeps one display per
/// platform, and SDL's offscreen driver asks for the same one; before release the window
/// waits for the worker, so the display is not in use yet.
void DriverWarmup::endDisplay(void* display) {
    bool shared = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        shared = displayShared_;
        display_ = nullptr;
    }
    if (shared) return;
    keepDriverLoaded();
    eglTerminate(display);
}

void DriverWarmup::run() {
    struct Warm {
        DriverWarmup& w;
        ~Warm() { w.markWarm(); } // on every way out, the window may go on
    } warmAtExit{*this};
    if (!epoxy_has_egl()) return; // no libEGL: calling into it would end the program
    struct ThreadState {
        ~ThreadState() { eglReleaseThread(); }
    } releaseAtExit;
    if (!hasExtension(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS), "EGL_MESA_platform_surfaceless")) return;
    EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        display_ = display;
    }
    struct End {
        DriverWarmup& w;
        EGLDisplay display;
        ~End() { w.endDisplay(display); }
    } endAtExit{*this, display};
    const char* ext = eglQueryString(display, EGL_EXTENSIONS);
    if (!hasExtension(ext, "EGL_KHR_no_config_context") || !hasExtension(ext, "EGL_KHR_surfaceless_context") ||
        !eglBindAPI(EGL_OPENGL_API))
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (released_) return; // the window's context is up and compiling: too late to help
    }
    const EGLint attributes[] = {
        EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) return;
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        compileOnce();
        startupMark("driver-warm");
        markWarm();
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return released_; });
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    eglDestroyContext(display, context);
}

} // namespace eng
