#pragma once
// The offscreen picture the scene is drawn into when it is not drawn straight into the
// window: a lower resolution, multisampling, or a window without a depth buffer. The
// picture is then resolved and scaled into the destination framebuffer.
#include "engine/render/Gl.h"

namespace eng {

class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// Makes (or keeps) a target of this size and sample count; false if the driver refuses.
    bool ensure(int width, int height, int samples);
    /// Binds the target for drawing.
    void bind() const;
    /// Copies the picture into framebuffer `dest` at 0,0 .. destWidth,destHeight.
    void resolveTo(GLuint dest, int destWidth, int destHeight);
    void release();
    [[nodiscard]] int samples() const { return samples_; }

private:
    static bool makeFramebuffer(GLuint& fbo, GLuint& color, GLuint* depth, int w, int h, int samples);

    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    GLuint resolveFbo_ = 0, resolveColor_ = 0;
    int width_ = 0, height_ = 0, samples_ = -1;
    /// The driver's sample limit, asked once: a query waits for the GPU to catch up with
    /// everything sent so far, which a browser's WebGL turns into a stall every frame.
    int maxSamples_ = -1;
};

} // namespace eng
