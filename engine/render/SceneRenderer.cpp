/*
 * Draws a scene's 3D view with OpenGL into the framebuffer bound by the caller, or into an
 * offscreen target that is then scaled into it. A frame picks and clears the destination, moves
 * the particles, gathers visible meshes into groups sharing mesh, material and winding, then draws
 * the groups instanced, the particles and the debug shapes. Gathering comes before drawing because
 * it fills the draw list and settles the bend that the particles follow. `init` must succeed
 * before `render` or `warmUp` does anything; `warmUp` sends invisible draws through the same
 * programs and states ahead of the first real frame.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/Gl.h"
#include <glm/gtc/type_ptr.hpp>

#include "engine/components/Camera.h"
#include "engine/components/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/DebugDrawPass.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GpuMeshCache.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shaders.h"
#include "engine/render/TextureCache.h"
#include "engine/render/ViewSetup.h"

namespace eng {

namespace {

/// Frames a mesh or group may go unused before its GPU data is freed.
constexpr std::uint64_t kKeepFrames = 120;

/// Draw calls between flushes (about 1 ms of a frame of scene 7 on llvmpipe with 2 threads,
/// against one flush at the end; every 2 or every 8 did less well).
constexpr int kDrawsPerFlush = 4;

/// The sun when the scene has no light: high, from behind the rider and to the right.
const Vec3 kDefaultSunDirection = glm::normalize(Vec3(-0.35f, -0.85f, 0.4f));
const Vec3 kDefaultSunColor{1.0f, 0.97f, 0.9f};

/// A soft dark disc of radius 1 on the x-z plane, dark in the middle, clear at the rim (its
/// vertex alpha makes it drawn blended).
MeshPtr makeBlobMesh() {
    auto m = std::make_shared<Mesh>();
    // The disc is a fan: vertex 0 is the centre and 1 to 20 are the rim, so there are 21 vertices
    // and 20 triangles.
    constexpr int kSides = 20;
    m->positions.push_back(Vec3(0.0f));
    m->normals.push_back(Vec3(0, 1, 0));
    m->colors.push_back(Vec4(0, 0, 0, 0.5f));
    for (int i = 0; i < kSides; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kSides;
        m->positions.push_back(Vec3(std::cos(a), 0.0f, std::sin(a)));
        m->normals.push_back(Vec3(0, 1, 0));
        m->colors.push_back(Vec4(0, 0, 0, 0.0f));
    }
    for (std::uint32_t i = 0; i < kSides; ++i) {
        // The modulo closes the fan: for i = 19, a is 20 and b wraps round to 1.
        const std::uint32_t a = 1 + i, b = 1 + (i + 1) % kSides;
        // Front face up: (b - a) x (c - a) along +y.
        m->indices.insert(m->indices.end(), {0u, b, a});
    }
    return m;
}

/// One triangle with all three corners at the origin: drawn, it covers no pixel.
MeshPtr makePointMesh() {
    auto m = std::make_shared<Mesh>();
    // The normals must match the positions in number, though with equal corners neither affects
    // the picture.
    m->positions.assign(3, Vec3(0.0f));
    m->normals.assign(3, Vec3(0, 1, 0));
    m->indices = {0u, 1u, 2u};
    return m;
}

/// Meshes that are see-through blend over what is behind them and leave the depth as it was.
void blendMeshes() {
    // Whoever calls this has to switch blending off and depth writing on again afterwards, as
    // drawGroups and warmMeshes do at their end.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
}

/// The depth test and face culling of the 3D view.
void set3dState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW); // (b - a) x (c - a) points out: clockwise on a left-handed screen
}

// Largest axis scale of `m`, used to grow a bounding radius. The columns of a rotation times a
// scale have the axis scales as their lengths, so scales of 2, 1 and 3 give 3. Comparing squared
// lengths needs just one square root.
float maxScale(const Mat4& m) {
    return std::sqrt(std::max(
        {glm::dot(Vec3(m[0]), Vec3(m[0])), glm::dot(Vec3(m[1]), Vec3(m[1])), glm::dot(Vec3(m[2]), Vec3(m[2]))}));
}

} // namespace

// All state of the renderer, both GL objects and CPU scratch data. The GL part exists between a
// successful `init` and `shutdown`, and both need the GL context current.
struct SceneRenderer::Impl {
    bool ready = false;
    bool madeGlObjects = false; ///< init got far enough to create GL objects (shutdown frees them)
    GlProgram meshProgram;
    GlProgram texturedProgram;
    GlProgram particleProgram;
    DebugDrawPass debugPass;
    /// A software rasterizer (llvmpipe and kin): multisampling and anisotropic filtering
    /// cost it several times the frame, so they stay off there, and textures take the
    /// nearest mipmap level instead of blending two.
    bool softwareRaster = false;
    GpuMeshCache meshes;
    TextureCache textures;
    RenderTarget target;
    ParticleSystem particles;
    DrawList drawList;
    // Model matrices of the whole frame, one Mat4 per instance, refilled by drawGroups.
    GLuint instanceVbo = 0;
    GLuint particleVao = 0, particleCornerVbo = 0, particleInstanceVbo = 0;
    MeshPtr blobMesh = makeBlobMesh();
    MeshPtr pointMesh = makePointMesh(); ///< what warmUp draws

    // Both materials are members because draw groups keep a material's address until they are
    // drawn, and that address is part of what tells groups apart. A local copy would dangle, and
    // would split what should be one group.
    Material blobMaterial;
    Material defaultMaterial;
    // Scratch arrays kept between frames, so that their memory is reused instead of allocated
    // anew.
    std::vector<Mat4> instanceData;
    std::vector<ParticleInstance> particleScratch;
    std::uint64_t frame = 0;
    // Engine frame whose particle step has been done. It starts at the largest value so that the
    // first render does not mistake its frame for one already stepped.
    std::uint64_t particleFrame = ~0ull;
    // Set by the engine's scene-loaded hook and cleared by `render`. The hook holds it weakly, so
    // a hook that outlives this renderer finds nothing to set. It starts true so the first render
    // begins from a clean slate.
    std::shared_ptr<bool> sceneChanged = std::make_shared<bool>(true);
    // Compared by address to tell whether the hook is already registered with this engine; it is
    // not dereferenced.
    const Engine* hookedEngine = nullptr;
    // `sceneBend` is the value in use while collecting; `nextSceneBend` is picked up meanwhile and
    // takes over once collecting ends.
    Vec2 sceneBend{0.0f}, nextSceneBend{0.0f};
    bool sceneBendFound = false;
    // Last framebuffer asked about its depth buffer. It starts at -1 because 0 is a real id, that
    // of the default framebuffer.
    GLint cachedDest = -1;
    bool cachedDestHasDepth = false;
    RenderStats stats;

    Impl() {
        blobMaterial.color = Vec4(0, 0, 0, 1);
        blobMaterial.lit = false;
    }

    bool init(std::string& error);
    void shutdown();
    void render(Scene& scene, Engine& engine, int width, int height);
    void warmUp(int qualityLevel, int width, int height);

    RenderQuality qualityOf(int level) const;
    bool bindDestination(int width, int height, const RenderQuality& q, GLint& dest);
    void clearTo(Vec3 sky);
    void finishDestination(bool useTarget, GLint dest, int width, int height);
    void warmMeshes();
    void warmParticles();
    void beginParticles();
    void endParticles();

    bool destinationHasDepth(GLint dest);
    Vec2 bendOf(const Material& m);
    void collect(Scene& scene, const ViewSetup& view, const RenderQuality& q);
    void addInstance(GpuMesh* mesh, const Material& material, const Mat4& model, const ViewSetup& view);
    void addBlobs(Scene& scene, const ViewSetup& view);
    void drawGroups(Engine& engine, const ViewSetup& view, const RenderSettings& rs, const RenderQuality& q);
    void setSceneUniforms(const ViewSetup& view, Scene& scene, const RenderQuality& q);
    void drawParticles(const ViewSetup& view, const RenderSettings& rs, const RenderQuality& q);
    void drawParticleBatch(std::size_t first, std::size_t count, bool additive);
};

// Builds the programs and the particle vertex layout, and does nothing when already done. On
// failure `error` says why and `ready` stays false, so drawing is refused, while `madeGlObjects`
// still lets `shutdown` free what was created up to then.
bool SceneRenderer::Impl::init(std::string& error) {
    if (ready) return true;
    // The version is major times ten plus minor, so a 2.1 context reports 21 and the message
    // prints "2.1".
    if (gl::version() < 33) {
        error = "OpenGL 3.3 is needed, the context offers " + std::to_string(gl::version() / 10) + "." +
                std::to_string(gl::version() % 10);
        return false;
    }
    madeGlObjects = true;
    if (!meshProgram.build(shaders::kMeshVertex, shaders::kMeshFragment, error)) return false;
    if (!texturedProgram.build(shaders::kMeshVertex, shaders::kMeshFragmentTextured, error)) return false;
    const std::string name = gl::rendererName();
    // Recognised by the renderer's name, since GL has no query for it.
    softwareRaster = name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
                     name.find("SwiftShader") != std::string::npos;
    if (!particleProgram.build(shaders::kParticleVertex, shaders::kParticleFragment, error)) return false;
    if (!debugPass.init(error)) return false;
    glGenBuffers(1, &instanceVbo);
    glGenVertexArrays(1, &particleVao);
    glGenBuffers(1, &particleCornerVbo);
    glGenBuffers(1, &particleInstanceVbo);
    glBindVertexArray(particleVao);
    // Corners of a quad in triangle-strip order. Attribute 0 advances per vertex, so the same four
    // corners serve all particles.
    const float corners[8] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glBindBuffer(GL_ARRAY_BUFFER, particleCornerVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, particleInstanceVbo);
    // Attributes 1 to 3 read a ParticleInstance as three groups of four floats at byte offsets 0,
    // 16 and 32: position with size, colour, stretch with pad. The order and padding of that
    // struct must therefore not change on their own.
    for (GLuint a = 1; a <= 3; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                              reinterpret_cast<const void*>(static_cast<std::size_t>(a - 1) * 4 * sizeof(float)));
        // A divisor of 1 advances the attribute once per instance rather than once per vertex.
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // glUniform acts on the program in use, and the value stays with the program, so pointing the
    // sampler at texture unit 0 once is enough.
    glUseProgram(texturedProgram.id());
    glUniform1i(texturedProgram.uniform("uTex"), 0);
    glUseProgram(0);
    ready = true;
    return true;
}

// Frees the GL objects and makes the renderer refuse to draw until `init` runs again. A second
// call returns at once. It also works after a partly failed `init`, because GL ignores deletion of
// id 0.
void SceneRenderer::Impl::shutdown() {
    if (!madeGlObjects) return; // never touched GL: there may be no context at all
    madeGlObjects = false;
    meshes.releaseAll();
    textures.releaseAll();
    target.release();
    meshProgram.release();
    texturedProgram.release();
    particleProgram.release();
    debugPass.release();
    glDeleteBuffers(1, &instanceVbo);
    glDeleteBuffers(1, &particleCornerVbo);
    glDeleteBuffers(1, &particleInstanceVbo);
    glDeleteVertexArrays(1, &particleVao);
    instanceVbo = particleCornerVbo = particleInstanceVbo = particleVao = 0;
    // The groups hold pointers to the GPU meshes released above, so they must go too.
    drawList.clear();
    ready = false;
}

// Tells whether `dest` has a depth buffer of at least 16 bits. The queries look at the draw
// framebuffer bound now, so `dest` must be that one. The answer is kept for the last id, which
// spares asking the driver each frame.
bool SceneRenderer::Impl::destinationHasDepth(GLint dest) {
    if (dest == cachedDest) return cachedDestHasDepth;
    // GL names the depth buffer differently for the default framebuffer than for created ones; the
    // wrong name is an error.
    const GLenum attachment = dest == 0 ? GL_DEPTH : GL_DEPTH_ATTACHMENT;
    GLint type = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE,
                                          &type);
    GLint bits = 0;
    // Asking for the size of an attachment that does not exist is an error, so the bits stay 0
    // then.
    if (type != GL_NONE)
        glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
                                              &bits);
    cachedDest = dest;
    cachedDestHasDepth = bits >= 16;
    return cachedDestHasDepth;
}

// Bend for a new draw group: none for a material that is not curved, its own "_QOffset" when it
// has one, otherwise the scene's. The first own value met while collecting is remembered as the
// scene's next bend.
Vec2 SceneRenderer::Impl::bendOf(const Material& m) {
    if (!m.curved) return Vec2(0.0f);
    if (m.hasVector("_QOffset")) {
        const Vec2 own(m.getVector("_QOffset"));
        if (!sceneBendFound) {
            sceneBendFound = true;
            nextSceneBend = own;
        }
        return own;
    }
    // Curved materials that nobody feeds follow the world's bend (last frame's value).
    return sceneBend;
}

// Files one object under the group for its mesh, material and winding, unless its bounding sphere
// is out of view. The group is looked up before the visibility test, so even a culled object's
// material can supply the scene's bend.
void SceneRenderer::Impl::addInstance(GpuMesh* mesh, const Material& material, const Mat4& model,
                                      const ViewSetup& view) {
    bool fresh = false;
    // A negative determinant, as from a scale of (-1, 1, 1), turns triangles inside out. Such
    // instances need the opposite front face, so they cannot share a group with the others.
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
    DrawGroup& g = drawList.group(mesh, &material, mirrored, fresh);
    // These values depend on mesh and material alone, so they are worked out once, when the group
    // is first used.
    if (fresh) {
        g.bend = bendOf(material);
        // A translucent mesh is blended even if its material is opaque; the blob shadows rely on
        // this.
        g.transparent = material.color.a < 0.999f || mesh->translucent;
        g.order =
            material.hasVector(kDrawOrderProperty) ? static_cast<int>(material.getVector(kDrawOrderProperty).x) : 0;
    }
    Vec3 centre = Vec3(view.view * (model * Vec4(mesh->centre, 1.0f)));
    float radius = mesh->radius * maxScale(model);
    // Visibility is tested where the bent object will appear, not where it stands in the unbent
    // world.
    if (g.bend != Vec2(0.0f)) {
        centre = bendView(centre, g.bend);
        radius *= 1.2f; // the bend stretches big objects a little
    }
    if (!sphereVisible(view, centre, radius)) {
        ++stats.culled;
        return;
    }
    g.add(model, centre.z);
}

// Rebuilds the draw list for this frame from the enabled renderers that have a mesh, then adds the
// blob shadows.
void SceneRenderer::Impl::collect(Scene& scene, const ViewSetup& view, const RenderQuality& q) {
    drawList.begin(frame);
    sceneBendFound = false;
    for (Renderer* r : scene.all<Renderer>()) {
        if (!r->isActiveAndEnabled()) continue;
        GameObject& o = r->object();
        const MeshHolder* holder = o.get<MeshHolder>();
        if (!holder || !holder->mesh) continue;
        GpuMesh* mesh = meshes.get(holder->mesh, frame);
        if (!mesh) continue;
        // Objects without a material share one default, so those with the same mesh still end up
        // in one group.
        addInstance(mesh, r->material ? *r->material : defaultMaterial, o.transform().localToWorld(), view);
    }
    if (q.blobShadows) addBlobs(scene, view);
    // Switched over only after the loop, so all materials without an own bend get the same value
    // whatever the order of the renderers. If nothing supplied a bend, the old one stays.
    if (sceneBendFound) sceneBend = nextSceneBend;
}

void SceneRenderer::Impl::addBlobs(Scene& scene, const ViewSetup& view) {
    GpuMesh* mesh = nullptr;
    // Riders stand on the track (top at y = 0); the blob shrinks as they rise off it.
    for (const char* tag : {"Player", "Enemy"})
        for (GameObject* o : scene.findAllWithTag(tag)) {
            // An object without a renderer of its own still gets a blob; one whose renderer casts
            // no shadow does not.
            if (const Renderer* own = o->get<Renderer>(); own && !own->castsShadow) continue;
            // Fetched at the first rider that needs it, so a scene without riders does not keep
            // the blob mesh in use.
            if (!mesh && !(mesh = meshes.get(blobMesh, frame))) return;
            const Vec3 p = o->transform().position();
            if (p.y < -0.5f || p.y > 8.0f) continue;
            // The size is 1.1 on the ground, 0.55 at a height of 5 and 0.22 at the limit of 8, so
            // it never reaches zero. The max keeps a rider slightly below the track from getting a
            // larger blob.
            const float size = 1.1f * (1.0f - std::max(p.y, 0.0f) / 10.0f);
            // The blob lies just above the track so the two do not fight over the same depth. On
            // the ground it is 0.88 by 1.54 in radius, longer along z.
            const Mat4 place =
                glm::scale(glm::translate(Mat4(1.0f), Vec3(p.x, 0.04f, p.z)), Vec3(size * 0.8f, 1.0f, size * 1.4f));
            addInstance(mesh, blobMaterial, place, view);
        }
}

void SceneRenderer::Impl::setSceneUniforms(const ViewSetup& view, Scene& scene, const RenderQuality& q) {
    const RenderSettings& rs = scene.renderSettings;
    Vec3 lightDir = kDefaultSunDirection;
    Vec3 lightColor = kDefaultSunColor;
    // The first enabled light wins and others are ignored; with none, the default sun stays.
    for (Light* l : scene.all<Light>()) {
        if (!l->isActiveAndEnabled()) continue;
        lightDir = glm::normalize(l->transform().forward());
        lightColor = l->color * l->intensity;
        break;
    }
    // The shaders get the direction towards the light, the opposite of the way it shines.
    const Vec3 toLight = -lightDir;
    // A range of 0, 0 is what the shaders receive when the scene has no fog.
    const Vec2 fog = rs.fog ? Vec2(rs.fogStart, rs.fogEnd) * q.fogDistanceScale : Vec2(0.0f);
    // Uniforms belong to a program, so both mesh programs need the full set.
    for (GlProgram* p : {&meshProgram, &texturedProgram}) {
        glUseProgram(p->id());
        glUniformMatrix4fv(p->uniform("uView"), 1, GL_FALSE, glm::value_ptr(view.view));
        glUniformMatrix4fv(p->uniform("uProj"), 1, GL_FALSE, glm::value_ptr(view.proj));
        glUniform1f(p->uniform("uCurveInv"), 1.0f / kCurveDistance);
        glUniform3fv(p->uniform("uLightDir"), 1, glm::value_ptr(toLight));
        glUniform3fv(p->uniform("uLightColor"), 1, glm::value_ptr(lightColor));
        glUniform3fv(p->uniform("uAmbient"), 1, glm::value_ptr(rs.ambientColor));
        glUniform3fv(p->uniform("uFogColor"), 1, glm::value_ptr(rs.fogColor));
        glUniform2fv(p->uniform("uFogRange"), 1, glm::value_ptr(fog));
    }
}

// Uploads the matrices of all groups in one buffer, then issues one instanced draw per group.
// Program and material are set only when they differ from the previous group's, so the order of
// the list decides how much state changes.
void SceneRenderer::Impl::drawGroups(Engine& engine, const ViewSetup&, const RenderSettings&, const RenderQuality&) {
    const std::vector<DrawGroup*>& order = drawList.finish();
    instanceData.clear();
    // Appended in the order of the list, because each group's `firstInstance` is used below as its
    // position in this array.
    for (const DrawGroup* g : order) instanceData.insert(instanceData.end(), g->instances.begin(), g->instances.end());
    if (instanceData.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData.size() * sizeof(Mat4)), instanceData.data(),
                 GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    bool blending = false;
    const Material* last = nullptr;
    GlProgram* current = nullptr;
    for (const DrawGroup* g : order) {
        // Blending is switched on at the first transparent group and stays on to the end, so this
        // relies on the list having opaque groups first.
        if (g->transparent && !blending) {
            blending = true;
            blendMeshes();
        }
        const Material& m = *g->material;
        const GLuint tex = m.texture.empty() ? 0 : textures.get(m.texture, &engine.log());
        GlProgram& p = tex ? texturedProgram : meshProgram;
        if (&p != current) {
            current = &p;
            // The new program holds its own uniforms, so the material must be sent again even if
            // it is the same one.
            last = nullptr;
            glUseProgram(p.id());
        }
        if (&m != last) {
            last = &m;
            glUniform4fv(p.uniform("uColor"), 1, glm::value_ptr(m.color));
            glUniform1f(p.uniform("uLit"), m.lit ? 1.0f : 0.0f);
            glUniform1f(p.uniform("uEmission"), m.emission);
            const Vec2 offset = m.textureOffset("_MainTex");
            glUniform4f(p.uniform("uUvTransform"), m.textureScale.x, m.textureScale.y, offset.x, offset.y);
            if (tex) glBindTexture(GL_TEXTURE_2D, tex);
        }
        glUniform2fv(p.uniform("uBend"), 1, glm::value_ptr(g->bend));
        glFrontFace(g->mirrored ? GL_CCW : GL_CW);
        glBindVertexArray(g->mesh->vao);
        // glVertexAttribPointer records the array buffer bound at that moment, so the instance
        // buffer has to be bound first. GL 3.3 has no base-instance draw, so the start is given as
        // a byte offset: with `firstInstance` 3 the four matrix columns begin at 192, 208, 224 and
        // 240.
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        for (GLuint c = 0; c < 4; ++c)
            glVertexAttribPointer(kInstanceAttrib + c, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                                  reinterpret_cast<const void*>(g->firstInstance * sizeof(Mat4) + c * sizeof(Vec4)));
        const auto count = static_cast<GLsizei>(g->instances.size());
        glDrawElementsInstanced(GL_TRIANGLES, g->mesh->indexCount, GL_UNSIGNED_INT, nullptr, count);
        ++stats.drawCalls;
        // A GL that rasterizes on worker threads (llvmpipe) starts only at a flush: handing
        // it the groups a few at a time lets them fill pixels while this thread still
        // shades the vertices of the next ones.
        if (stats.drawCalls % kDrawsPerFlush == 0) glFlush();
        stats.instances += count;
        stats.triangles += static_cast<std::int64_t>(g->mesh->indexCount / 3) * count;
    }
    // The winding stays as the last group set it. That does no harm, as particles and debug shapes
    // are drawn with culling off and finishDestination resets it.
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Draws `count` particles starting at `first` in the instance buffer. The program, buffers and
// state must already be set by the caller and beginParticles, since the pointers below refer to
// the bound array buffer.
void SceneRenderer::Impl::drawParticleBatch(std::size_t first, std::size_t count, bool additive) {
    if (count == 0) return;
    // One function serves both kinds: the result is source + destination * (1 - source alpha), so
    // a source alpha of 0 purely adds light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); // premultiplied colours
    glUniform1f(particleProgram.uniform("uAdditive"), additive ? 1.0f : 0.0f);
    for (GLuint a = 1; a <= 3; ++a)
        glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                              reinterpret_cast<const void*>(first * sizeof(ParticleInstance) +
                                                            static_cast<std::size_t>(a - 1) * 4 * sizeof(float)));
    // Each four-corner strip makes two triangles, which is what the statistics count.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(count));
    ++stats.drawCalls;
    stats.triangles += static_cast<std::int64_t>(count) * 2;
}

void SceneRenderer::Impl::drawParticles(const ViewSetup& view, const RenderSettings& rs, const RenderQuality& q) {
    if (particles.additive().empty() && particles.blended().empty()) return;
    GlProgram& p = particleProgram;
    glUseProgram(p.id());
    glUniformMatrix4fv(p.uniform("uView"), 1, GL_FALSE, glm::value_ptr(view.view));
    glUniformMatrix4fv(p.uniform("uProj"), 1, GL_FALSE, glm::value_ptr(view.proj));
    glUniform1f(p.uniform("uCurveInv"), 1.0f / kCurveDistance);
    // Set by `collect` earlier in the frame, so particles bend along with the world.
    glUniform2fv(p.uniform("uBend"), 1, glm::value_ptr(sceneBend));
    glUniform3fv(p.uniform("uFogColor"), 1, glm::value_ptr(rs.fogColor));
    const Vec2 fog = rs.fog ? Vec2(rs.fogStart, rs.fogEnd) * q.fogDistanceScale : Vec2(0.0f);
    glUniform2fv(p.uniform("uFogRange"), 1, glm::value_ptr(fog));
    // Dusty particles far to near, then the glowing ones (order does not matter when adding),
    // in one upload.
    particleScratch = particles.blended();
    // View-space z grows away from the camera, so sorting by descending z puts the farthest first.
    std::sort(particleScratch.begin(), particleScratch.end(),
              [&](const ParticleInstance& a, const ParticleInstance& b) {
                  return (view.view * Vec4(a.position, 1.0f)).z > (view.view * Vec4(b.position, 1.0f)).z;
              });
    // Taken before the glowing particles are appended: it is both the length of the first batch
    // and the start of the second.
    const std::size_t blended = particleScratch.size();
    particleScratch.insert(particleScratch.end(), particles.additive().begin(), particles.additive().end());
    // Must come before the upload, which goes to whichever array buffer is bound.
    beginParticles();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleScratch.size() * sizeof(ParticleInstance)),
                 particleScratch.data(), GL_STREAM_DRAW);
    drawParticleBatch(0, blended, false);
    drawParticleBatch(blended, particleScratch.size() - blended, true);
    endParticles();
}

/// Binds the particles' buffers and state (the program is in use); their instances go to
/// the bound array buffer.
void SceneRenderer::Impl::beginParticles() {
    glBindVertexArray(particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, particleInstanceVbo);
    glEnable(GL_BLEND);
    // The depth test stays on, so solid objects hide particles, but particles do not write depth
    // and so do not cut holes in one another.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
}

void SceneRenderer::Impl::endParticles() {
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

// Preset `level` with the settings a software rasterizer cannot afford switched off.
RenderQuality SceneRenderer::Impl::qualityOf(int level) const {
    RenderQuality q = renderQuality(level);
    if (softwareRaster) {
        q.msaaSamples = 0;
        q.anisotropy = 1.0f;
    }
    return q;
}

/// Binds where the 3D view is drawn at this size and quality: the offscreen target, or the
/// framebuffer bound now (its id in `dest`) when the view fits it as it is. Sets the
/// viewport and the size in the stats; true when the target is used.
bool SceneRenderer::Impl::bindDestination(int width, int height, const RenderQuality& q, GLint& dest) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &dest);
    // Rounded to the nearest pixel and at least 1, so a tiny window at a low scale still has a
    // valid size: 3 pixels at 0.1 give 0.3, which rounds to 0 and becomes 1.
    const int rw = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * q.resolutionScale)));
    const int rh = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * q.resolutionScale)));
    // The depth question comes last, so the driver is asked only if the view would otherwise fit.
    // It must also come before the target is bound, as it looks at the current framebuffer.
    const bool offscreen = rw != width || rh != height || q.msaaSamples > 0 || !destinationHasDepth(dest);
    // If the driver refuses the target, the view is drawn straight into `dest` at full size
    // without multisampling.
    const bool useTarget = offscreen && target.ensure(rw, rh, q.msaaSamples);
    if (useTarget) target.bind();
    // These are more than statistics: `render` builds the camera's view from them.
    stats.width = useTarget ? rw : width;
    stats.height = useTarget ? rh : height;
    stats.msaaSamples = useTarget ? target.samples() : 0;
    stats.softwareRasterizer = softwareRaster;
    glViewport(0, 0, stats.width, stats.height);
    return useTarget;
}

void SceneRenderer::Impl::clearTo(Vec3 sky) {
    // glClear obeys the scissor box and the write masks, so anything left over from other drawing
    // would leave parts of the picture uncleared.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    glClearStencil(0);
    // Stencil too, though nothing uses it: a depth buffer that shares its words with stencil
    // is then cleared whole instead of word by word around the stencil bits.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

/// Puts the view into `dest` (from the target, when one was used) and leaves the state as
/// the interface expects it.
void SceneRenderer::Impl::finishDestination(bool useTarget, GLint dest, int width, int height) {
    if (useTarget) target.resolveTo(static_cast<GLuint>(dest), width, height);
    // Bound again in either case, so the caller gets back the framebuffer it came with.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(dest));
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glUseProgram(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Draws one frame. Without an active camera the picture is just the clear colour, but the
// particles still move on.
void SceneRenderer::Impl::render(Scene& scene, Engine& engine, int width, int height) {
    // Reset before the early return, so a minimised window reports zeros instead of an old frame's
    // numbers.
    stats = {};
    if (!ready || width <= 0 || height <= 0) return;
    ++frame;
    if (hookedEngine != &engine) {
        hookedEngine = &engine;
        std::weak_ptr<bool> flag = sceneChanged;
        // Loading a scene only raises a flag; the clearing is left to the next render.
        engine.addSceneLoadedHook([flag](Scene&) {
            if (auto f = flag.lock()) *f = true;
        });
        *sceneChanged = true;
    }
    if (*sceneChanged) {
        *sceneChanged = false;
        // Emitters are keyed by the address of their effect, so those of the old scene mean
        // nothing in the new one.
        particles.clear();
        sceneBend = Vec2(0.0f);
    }
    const RenderQuality q = qualityOf(engine.quality().level);
    const RenderSettings& rs = scene.renderSettings;
    GLint dest = 0;
    const bool useTarget = bindDestination(width, height, q, dest);
    // With fog the background takes the fog's colour, so objects fade into it without an edge.
    clearTo(rs.fog ? rs.fogColor : rs.skyColor);

    // Rendering more than once in the same engine frame must not advance the particles twice.
    if (particleFrame != engine.time().frameCount) {
        particleFrame = engine.time().frameCount;
        particles.update(scene, engine.time().deltaTime, q.particleScale);
    }
    if (Camera* cam = activeCamera(scene)) {
        // Nothing is visible beyond full fog, so the far plane sits 2 % behind it: a fog end of
        // 100 with a scale of 0.5 gives 51.
        const float farLimit = rs.fog ? rs.fogEnd * q.fogDistanceScale * 1.02f : cam->farClip;
        const ViewSetup view = makeView(*cam, stats.width, stats.height, farLimit);
        textures.setFiltering(!softwareRaster, q.anisotropy);
        set3dState();
        collect(scene, view, q);
        setSceneUniforms(view, scene, q);
        drawGroups(engine, view, rs, q);
        drawParticles(view, rs, q);
        if (engine.debugDraw().active()) {
            glDisable(GL_CULL_FACE);
            stats.drawCalls += debugPass.render(engine.debugDraw(), view.proj * view.view);
        }
        stats.particles = static_cast<int>(particles.additive().size() + particles.blended().size());
    }

    finishDestination(useTarget, dest, width, height);
    // Old entries are dropped every 60 frames. At frame 180 the limit passed on is 60; up to frame
    // 120 it is 0, as the unsigned subtraction would otherwise wrap. Groups are pruned before
    // meshes because they point to them.
    if (frame % 60 == 0) {
        drawList.prune(frame > kKeepFrames ? frame - kKeepFrames : 0);
        meshes.collect(frame > kKeepFrames ? frame - kKeepFrames : 0);
    }
    stats.meshesOnGpu = static_cast<int>(meshes.size());
}

// Draws invisible shapes with the destination, programs and states of a real frame, because
// drivers often finish preparing a program only at its first draw. The destination ends up black.
void SceneRenderer::Impl::warmUp(int qualityLevel, int width, int height) {
    if (!ready || width <= 0 || height <= 0) return;
    const RenderQuality q = qualityOf(qualityLevel);
    GLint dest = 0;
    const bool useTarget = bindDestination(width, height, q, dest);
    clearTo(Vec3(0.0f));
    textures.setFiltering(!softwareRaster, q.anisotropy);
    set3dState();
    warmMeshes();
    warmParticles();
    finishDestination(useTarget, dest, width, height);
    glFlush(); // a GL that compiles on worker threads may start now
    // The warm-up draws must not show up in the numbers of a frame.
    stats = {};
}

/// The point mesh with each mesh program, opaque and then blended, as drawGroups draws.
void SceneRenderer::Impl::warmMeshes() {
    GpuMesh* mesh = meshes.get(pointMesh, frame);
    if (!mesh) return;
    // One identity matrix is enough as instance data for all four draws below.
    const Mat4 place(1.0f);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(Mat4), glm::value_ptr(place), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    // The textured program needs some texture bound to sample from.
    glBindTexture(GL_TEXTURE_2D, textures.standIn());
    glBindVertexArray(mesh->vao);
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(kInstanceAttrib + c, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                              reinterpret_cast<const void*>(c * sizeof(Vec4)));
    for (const bool blended : {false, true}) {
        if (blended) blendMeshes();
        // The uniforms are left as they are: three equal corners stay equal under any matrix, so
        // nothing shows.
        for (const GlProgram* p : {&meshProgram, &texturedProgram}) {
            glUseProgram(p->id());
            glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr, 1);
        }
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

/// One particle of no size, as drawParticles draws.
void SceneRenderer::Impl::warmParticles() {
    glUseProgram(particleProgram.id());
    beginParticles();
    ParticleInstance none;
    none.size = 0.0f;
    glBufferData(GL_ARRAY_BUFFER, sizeof(none), &none, GL_STREAM_DRAW);
    // One batch covers both kinds, as the glowing one differs by a uniform and not by GL state.
    drawParticleBatch(0, 1, false);
    endParticles();
}

SceneRenderer::SceneRenderer() : impl_(std::make_unique<Impl>()) {}
// Needs the GL context current if `init` created objects and `shutdown` has not been called yet.
SceneRenderer::~SceneRenderer() { shutdown(); }
bool SceneRenderer::init(std::string& error) { return impl_->init(error); }
void SceneRenderer::render(Scene& scene, Engine& engine, int widthPx, int heightPx) {
    impl_->render(scene, engine, widthPx, heightPx);
}
// A copy of the last frame's numbers, or all defaults right after `warmUp`.
RenderStats SceneRenderer::stats() const { return impl_->stats; }
void SceneRenderer::shutdown() { impl_->shutdown(); }
void SceneRenderer::warmUp(int qualityLevel, int widthPx, int heightPx) {
    impl_->warmUp(qualityLevel, widthPx, heightPx);
}

} // namespace eng
