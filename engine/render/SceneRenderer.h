#pragma once
// Draws a scene's 3D view: every enabled renderer whose object is active, with its mesh
// holder's mesh and its material; one sun, ambient light and distance fog from the scene's
// render settings; the curved-world bend; particle effects; the quality preset's settings;
// a soft blob shadow under each object tagged "Player" or "Enemy" (unless its own renderer
// casts no shadow).
//
// Needs a current OpenGL 3.3 core context for init, render and shutdown. GL stays inside:
// this header can be included next to any other GL loader.
#include <cstdint>
#include <memory>
#include <string>

namespace eng {

class Engine;
class Scene;

/// Material vector property whose x sets when its opaque meshes are drawn: 0 (the default)
/// with the rest, near to far; higher later. Big backdrops that everything else stands in
/// front of (the ground far below a track) take 1, so the pixels that other meshes cover
/// are rejected by the depth test before they are shaded instead of being shaded and then
/// painted over.
inline constexpr const char* kDrawOrderProperty = "_DrawOrder";

/// What the last `render` drew.
struct RenderStats {
    int drawCalls = 0;
    std::int64_t triangles = 0;
    /// Mesh instances drawn (renderers that passed culling, plus blob shadows).
    int instances = 0;
    /// Renderers left out by frustum culling.
    int culled = 0;
    int particles = 0;
    /// Meshes holding GPU memory (freed a few seconds after they were last drawn).
    int meshesOnGpu = 0;
    /// Render-target pixels (after the quality preset's resolution scale).
    int width = 0;
    int height = 0;
    int msaaSamples = 0;
    /// The GL runs on the CPU (llvmpipe and kin): no multisampling or anisotropic filtering.
    bool softwareRasterizer = false;
};

class SceneRenderer {
public:
    SceneRenderer();
    /// Frees GPU data; the context must still be current (or call shutdown before).
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Compiles the shaders and makes the shared buffers. False with a one-line `error`
    /// when the context cannot do it.
    bool init(std::string& error);
    /// Draws the scene's view from its active camera into the framebuffer bound now, over
    /// 0,0 .. widthPx,heightPx. With no active camera it only clears to the sky colour.
    void render(Scene& scene, Engine& engine, int widthPx, int heightPx);
    /// Readies the GL for the first frames without drawing anything that shows: a triangle
    /// of no area with each program and state a frame draws with (meshes plain and
    /// textured, opaque and see-through; particles), into the framebuffer bound now as
    /// `render` would draw at this size and quality level. A software GL compiles a shader
    /// variant for each at its first draw (several milliseconds each); done at start-up, no
    /// frame waits for one. Leaves the bound framebuffer's contents undefined (the next
    /// frame clears it).
    void warmUp(int qualityLevel, int widthPx, int heightPx);
    [[nodiscard]] RenderStats stats() const;
    /// Frees every GPU object now (while the context is still current).
    void shutdown();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
