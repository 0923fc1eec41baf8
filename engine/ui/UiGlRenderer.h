#pragma once
// Draws ImGui's draw data with OpenGL 3.3. Used instead of ImGui's own GL backend because
// it splits every command into runs of plain-colour triangles (panels, plates, icons),
// drawn with a shader that samples no texture, and textured ones (text): on a software
// rasteriser plain fills then cost less than half as much, and the interface is mostly
// plain fills. Draw order is kept exactly. The font atlas lives as a one-channel texture.
#include <string>

struct ImDrawCmd;
struct ImDrawData;

namespace eng {

class UiGlRenderer {
public:
    UiGlRenderer() = default;
    ~UiGlRenderer();
    UiGlRenderer(const UiGlRenderer&) = delete;
    UiGlRenderer& operator=(const UiGlRenderer&) = delete;

    /// Compiles the shaders and uploads the current ImGui context's font atlas; false with
    /// a one-line `error`. Needs a current GL 3.3 core context.
    bool init(std::string& error);
    /// Frees the GL objects (the context must be current).
    void shutdown();
    /// Draws `data` over the whole viewport of the bound framebuffer. Leaves blending,
    /// scissoring, depth testing and face culling as it found them.
    void render(const ImDrawData& data);
    /// Draw calls of the last render.
    [[nodiscard]] int drawCalls() const { return drawCalls_; }

private:
    struct Program {
        unsigned id = 0;
        int scale = -1;
    };
    struct Pass;
    bool build(Program& p, const char* fragment, std::string& error);
    void drawCommand(const ImDrawCmd& cmd, Pass& pass);
    void drawRun(const ImDrawCmd& cmd, unsigned from, unsigned to, bool plain, Pass& pass);

    Program plain_, textured_;
    unsigned vao_ = 0, vbo_ = 0, ebo_ = 0, font_ = 0;
    int drawCalls_ = 0;
};

} // namespace eng
