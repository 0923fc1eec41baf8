// The parts of the window (engine/platform/Window.h) that the desktop's and the web
// build's windows share: the GL description for the log and the focus bookkeeping.
#include "engine/platform/Window.h"

#include "engine/render/Gl.h"

namespace eng {

std::string Window::glDescription() const {
    const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const std::string r = gl::rendererName();
    return std::string(v ? v : "?") + " on " + (r.empty() ? "?" : r);
}

void Window::notifyFocus(bool gained) {
    const bool had = focused_;
    focused_ = gained;
    if (had && !gained)
        for (auto& h : focusLost_) h();
}

} // namespace eng
