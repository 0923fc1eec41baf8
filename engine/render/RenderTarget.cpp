/*
 * Holds an offscreen framebuffer with colour and depth that can be multisampled and is copied,
 * scaled if need be, to another framebuffer. ensure() must succeed before bind() and resolveTo();
 * it rebuilds the buffers only when the size or the sample count changes. With multisampling a
 * second, single-sampled framebuffer serves as a stop on the way out. All of it needs a current GL
 * context, also the destructor while buffers exist.
 */
#include "engine/render/RenderTarget.h"

#include <algorithm>

namespace eng {

RenderTarget::~RenderTarget() { release(); }

void RenderTarget::release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (resolveFbo_) glDeleteFramebuffers(1, &resolveFbo_);
    if (resolveColor_) glDeleteRenderbuffers(1, &resolveColor_);
    fbo_ = color_ = depth_ = resolveFbo_ = resolveColor_ = 0;
    width_ = height_ = 0;
    samples_ = -1;
}

// The names go straight into the caller's members, so release() can free them even when the
// framebuffer is incomplete. The new framebuffer stays bound; ensure() puts the old binding back.
bool RenderTarget::makeFramebuffer(GLuint& fbo, GLuint& color, GLuint* depth, int w, int h, int samples) {
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    // Colour and depth must have the same sample count, or the framebuffer is incomplete.
    if (samples > 0) glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
    else glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    if (depth) {
        glGenRenderbuffers(1, depth);
        glBindRenderbuffer(GL_RENDERBUFFER, *depth);
        if (samples > 0) glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
        else glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *depth);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool RenderTarget::ensure(int width, int height, int samples) {
    // The limit is asked for once, on first use, because the query needs a context.
    if (maxSamples_ < 0) {
        GLint limit = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &limit);
        maxSamples_ = std::max(limit, 0);
    }
    // Clamping before the comparison matters: with a limit of 4, a request for 8 matches the
    // stored 4 and does not rebuild on each call.
    samples = std::clamp(samples, 0, maxSamples_);
    if (fbo_ && width == width_ && height == height_ && samples == samples_) return true;
    release();
    GLint previous = 0;
    // Read after release(): if the old target was bound, deleting it has already reset the binding
    // to 0.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    bool ok = makeFramebuffer(fbo_, color_, &depth_, width, height, samples);
    // The resolve twin has no depth buffer, since only colour is copied out.
    if (ok && samples > 0) ok = makeFramebuffer(resolveFbo_, resolveColor_, nullptr, width, height, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!ok) {
        release();
        return false;
    }
    width_ = width;
    height_ = height;
    samples_ = samples;
    return true;
}

void RenderTarget::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, fbo_); }

void RenderTarget::resolveTo(GLuint dest, int destWidth, int destHeight) {
    GLuint source = fbo_;
    if (samples_ > 0) {
        // Multisampled pictures resolve into a twin of their own size and format first: only
        // that copy may be scaled or converted to the window's format.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = resolveFbo_;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, dest);
    const bool sameSize = destWidth == width_ && destHeight == height_;
    // Equal sizes copy pixel for pixel; otherwise linear filtering smooths the scaling.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, destWidth, destHeight, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    // Leaves `dest` bound for reading and drawing, so whatever is drawn next lands on top of the
    // copied picture.
    glBindFramebuffer(GL_FRAMEBUFFER, dest);
}

} // namespace eng
