// The GL driver warm-up: harmless with or without an EGL platform, and a window's GL
// context made after it is warm still compiles and draws, also once the warm-up has
// ended (SDL's offscreen driver draws through the warm-up's own EGL display).
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include "engine/platform/DriverWarmup.h"
#include "tests/frontend/render/GlContext.h"

namespace {

TEST(DriverWarmup, AContextMadeWhileItRunsWorksAndFinishingTwiceIsHarmless) {
    eng::DriverWarmup warmup;
    warmup.waitUntilWarm(); // as the window does before its context: returns on every path
    {
        render_test::GlContext gl{64, 64};
        if (!gl.ok()) GTEST_SKIP() << "no GL context: " << gl.error();
        const char* source = "#version 330 core\nout vec4 c;\nvoid main() { c = vec4(0.0, 1.0, 0.0, 1.0); }\n";
        const GLuint s = glCreateShader(GL_FRAGMENT_SHADER);
        glShaderSource(s, 1, &source, nullptr);
        glCompileShader(s);
        GLint ok = GL_FALSE;
        glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
        glDeleteShader(s);
        EXPECT_EQ(ok, GL_TRUE);
        glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        EXPECT_EQ(gl.read()[1], 255);
        warmup.release(); // as the window loop does once its context is made
        warmup.finish();
        glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        EXPECT_EQ(gl.read()[2], 255);
    }
    warmup.finish();
    warmup.waitUntilWarm(); // finished: still returns at once
}

} // namespace
