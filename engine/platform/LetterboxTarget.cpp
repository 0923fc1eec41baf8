/*
 * Keeps one framebuffer with a colour and a depth-stencil renderbuffer, made on the first bind()
 * and reused while the size stays the same. A frame goes bind(), drawing, then present(), which
 * reads the same framebuffer back. A zero framebuffer_ means nothing is built, and release()
 * returns to that state.
 */
#include "engine/platform/LetterboxTarget.h"

#include "engine/platform/GameBox.h"
#include "engine/render/Gl.h"

namespace eng {

LetterboxTarget::~LetterboxTarget() = default; // the GL objects go in release(), while the context lives

bool LetterboxTarget::bind(int width, int height) {
    // Storage is fixed at the size it was made with, so a resize drops everything and the next
    // block rebuilds it.
    if (framebuffer_ && (width != width_ || height != height_)) release();
    if (!framebuffer_) {
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &color_);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
        width_ = width;
        height_ = height;
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            release();
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
    return true;
}

void LetterboxTarget::present(const GameBox& box, int windowWidth, int windowHeight) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    // A scissor left on by the frame's drawing would clip both the clear and the blit.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // GL counts rows from the bottom; the box's y is from the top.
    const int bottom = windowHeight - box.y - box.height;
    // With a window 1001 high and a box 600 high at y 200, bottom is 201, so the blit fills rows
    // 201 to 801.
    glBlitFramebuffer(0, 0, width_, height_, box.x, bottom, box.x + box.width, bottom + box.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void LetterboxTarget::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // Zeroed names make a second release() harmless and make bind() build afresh.
    framebuffer_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

} // namespace eng
