// The scene renderer on a real GL context: what is drawn where, instancing, piles of
// copies, culling, mesh updates, the curved world, particles, blob shadows and quality
// presets.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/components/Camera.h"
#include "engine/components/ParticleEffect.h"
#include "engine/components/Renderer.h"
#include "engine/components/Shapes.h"
#include "engine/render/SceneRenderer.h"
#include "tests/frontend/render/GlContext.h"
#include "tests/support/Headless.h"

namespace {

using eng::Vec3;
using eng::Vec4;

constexpr int kWidth = 320, kHeight = 180;

struct Rgb {
    int r, g, b;
};

// Tests build a world with scene() and box(), call draw(), then look at `pixels` through at() or
// at the renderer's stats. As `pixels` holds the last drawn frame only, a change to the scene
// shows up after another draw(). The context is declared before the renderer so that it outlives
// it.
class SceneRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!gl.ok()) GTEST_SKIP() << "no OpenGL 3.3 context (" << gl.error() << "); render tests skipped";
        std::string error;
        ASSERT_TRUE(renderer.init(error)) << error;
        h.engine.quality().setLevel(3); // no multisampling: exact colours at edges
    }
    void TearDown() override { renderer.shutdown(); }

    /// An empty scene with a camera at `eye` looking along +z, and a sun.
    eng::Scene& scene(Vec3 eye = {0, 2, -10}) {
        eng::Scene& s = h.load([](eng::Scene&) {});
        s.renderSettings.fog = true;
        s.renderSettings.fogColor = Vec3(0.5f, 0.7f, 0.9f);
        auto& cam = s.create("cam");
        cam.add<eng::Camera>();
        cam.transform().setPosition(eye);
        auto& sun = s.create("sun");
        sun.add<eng::Light>();
        sun.transform().setEulerAngles({50, 30, 0});
        return s;
    }
    // Without `mesh`, each call builds a mesh and a material of its own, so such boxes don't share
    // a GPU mesh. With `mesh`, `size` is ignored.
    eng::GameObject& box(eng::Scene& s, Vec3 pos, Vec3 size, Vec4 color, eng::MeshPtr mesh = nullptr) {
        auto& o = s.create("box");
        o.transform().setPosition(pos);
        o.add<eng::MeshHolder>().mesh = mesh ? mesh : std::make_shared<eng::Mesh>(eng::shapes::box(size));
        o.add<eng::Renderer>().material = eng::makeMaterial(color);
        return o;
    }
    // Each call also moves the engine on by 1/60 s, so repeated calls are how tests let time pass:
    // 60 of them make one second. A GL error raised while rendering fails the test here.
    void draw() {
        h.engine.frame(1.0f / 60.0f);
        renderer.render(h.scene(), h.engine, kWidth, kHeight);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        pixels = gl.read();
    }
    /// Pixel at x, y counted from the top-left.
    Rgb at(int x, int y) const {
        // Rows are stored bottom first, so y is turned over: at(160, 90) reads row 180 - 1 - 90 =
        // 89, which starts at pixel 89 * 320 = 28480, giving byte (28480 + 160) * 4 = 114560.
        const std::size_t i = (static_cast<std::size_t>(kHeight - 1 - y) * kWidth + static_cast<std::size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    // Comparing channels by ratio lets a lit face be darker than its material and still match,
    // while white, grey and the pale sky don't.
    static bool reddish(Rgb c) { return c.r > 120 && c.r > c.g * 2 && c.r > c.b * 2; }
    static bool bluish(Rgb c) { return c.b > 120 && c.b > c.r * 2 && c.b > c.g * 2; }

    render_test::GlContext gl{kWidth, kHeight};
    eng::SceneRenderer renderer;
    testing_support::Headless h;
    std::vector<std::uint8_t> pixels;
};

TEST_F(SceneRendererTest, ObjectsAppearWhereTheCameraSeesThemWithXToTheRight) {
    eng::Scene& s = scene();
    box(s, {0, 2, 0}, {2, 2, 2}, {1, 0, 0, 1});
    box(s, {5, 2, 0}, {2, 2, 2}, {0, 0, 1, 1});
    draw();
    gl.maybeSave(pixels, "placement");
    EXPECT_TRUE(reddish(at(kWidth / 2, kHeight / 2)));
    // The blue box is to the right of centre at the same height: x is right on screen.
    bool blueRight = false, blueLeft = false;
    for (int x = 0; x < kWidth; ++x) {
        // The conditional picks which of the two flags is set, so one pass over the row finds blue
        // on both sides.
        if (bluish(at(x, kHeight / 2))) (x > kWidth / 2 ? blueRight : blueLeft) = true;
    }
    EXPECT_TRUE(blueRight);
    EXPECT_FALSE(blueLeft);
    // The sky is the fog colour.
    const Rgb sky = at(2, 2);
    // 0.5, 0.7 and 0.9 times 255 are 127.5, 178.5 and 229.5; the tolerance takes up the rounding.
    EXPECT_NEAR(sky.r, 128, 2);
    EXPECT_NEAR(sky.g, 179, 2);
    EXPECT_NEAR(sky.b, 230, 2);
    EXPECT_EQ(renderer.stats().drawCalls, 2);
}

TEST_F(SceneRendererTest, FarSideOfTheCameraIsCulledAndNothingDrawsWithoutACamera) {
    eng::Scene& s = scene();
    box(s, {0, 2, 0}, {2, 2, 2}, {1, 0, 0, 1});
    box(s, {0, 2, -30}, {2, 2, 2}, {1, 0, 0, 1}); // behind the camera
    draw();
    EXPECT_EQ(renderer.stats().instances, 1);
    EXPECT_EQ(renderer.stats().culled, 1);

    // With no active camera the frame must still be cleared to the sky colour; otherwise the red
    // box of the previous draw could remain.
    s.find("cam")->setActive(false);
    draw();
    EXPECT_EQ(renderer.stats().drawCalls, 0);
    EXPECT_NEAR(at(kWidth / 2, kHeight / 2).b, 230, 2); // sky only
}

TEST_F(SceneRendererTest, TheEnabledCameraWithTheHighestDepthShowsTheScene) {
    eng::Scene& s = scene();
    box(s, {0, 2, 0}, {2, 2, 2}, {1, 0, 0, 1});
    box(s, {0, 2, -20}, {2, 2, 2}, {0, 0, 1, 1}).get<eng::Renderer>()->material->lit = false; // sun behind it
    auto& back = s.create("back");
    // Both cameras stand on the same spot and face opposite ways, so the colour at the centre
    // tells which one was used.
    back.transform().setPosition({0, 2, -10});
    back.transform().setEulerAngles({0, 180, 0}); // looking at the blue box
    auto& backCam = back.add<eng::Camera>();
    backCam.depth = 1;
    draw();
    EXPECT_TRUE(bluish(at(kWidth / 2, kHeight / 2)));
    // Disabling just the component, with its object still active, must hand the view back to the
    // first camera on the next frame.
    backCam.setEnabled(false);
    draw();
    EXPECT_TRUE(reddish(at(kWidth / 2, kHeight / 2)));
}

TEST_F(SceneRendererTest, TwoThousandIdenticalBoxesCostOneDrawCall) {
    eng::Scene& s = scene({0, 30, -40});
    s.find("cam")->transform().setEulerAngles({35, 0, 0});
    // One mesh and one material are shared by all the objects, which is what lets them go into a
    // single instanced draw; a mesh or material per object would break the count below.
    auto mesh = std::make_shared<eng::Mesh>(eng::shapes::box({0.8f, 0.8f, 0.8f}));
    auto mat = eng::makeMaterial({1, 0.8f, 0.2f, 1});
    for (int i = 0; i < 2000; ++i) {
        auto& o = s.create("coin");
        // The grid is 40 wide and 50 deep: i = 1999 lands at x = 19, z = 49. The raised, tilted
        // camera has to see all of it, as a culled box would lower the instance count.
        o.transform().setPosition({static_cast<float>(i % 40) - 20.0f, 0.5f, static_cast<float>(i / 40)});
        o.add<eng::MeshHolder>().mesh = mesh;
        o.add<eng::Renderer>().material = mat;
    }
    draw();
    gl.maybeSave(pixels, "instancing");
    EXPECT_EQ(renderer.stats().instances, 2000);
    EXPECT_EQ(renderer.stats().drawCalls, 1);
    // A box has 6 faces of 2 triangles, and the statistic counts them for every instance: 24000
    // here.
    EXPECT_EQ(renderer.stats().triangles, 2000 * 12);
}

// A pile of copies on one spot (a standing rider's trail) fills the same pixels as one:
// opaque copies placed exactly alike draw once, with the same picture; see-through ones
// all draw, as each darkens what is behind it a little more.
TEST_F(SceneRendererTest, OpaqueCopiesOnOneSpotDrawOnceSeeThroughOnesEach) {
    eng::Scene& s = scene();
    auto mesh = std::make_shared<eng::Mesh>(eng::shapes::box({2, 2, 2}));
    auto mat = eng::makeMaterial({1, 0, 0, 1});
    const auto copy = [&](Vec3 at, eng::MaterialPtr m) {
        auto& o = s.create("copy");
        o.transform().setPosition(at);
        o.add<eng::MeshHolder>().mesh = mesh;
        o.add<eng::Renderer>().material = std::move(m);
        return &o;
    };
    eng::GameObject* first = copy({0, 2, 0}, mat);
    copy({4, 2, 0}, mat);
    draw();
    const std::vector<std::uint8_t> single = pixels;
    std::vector<eng::GameObject*> pile;
    for (int i = 0; i < 300; ++i) pile.push_back(copy({0, 2, 0}, mat));
    draw();
    EXPECT_EQ(renderer.stats().instances, 2);
    EXPECT_EQ(renderer.stats().drawCalls, 1);
    EXPECT_TRUE(pixels == single);
    pile.back()->transform().setPosition({0, 2.5f, 0}); // placed otherwise: drawn
    draw();
    EXPECT_EQ(renderer.stats().instances, 3);

    for (eng::GameObject* o : pile) s.destroy(*o);
    s.destroy(*first);
    auto glass = eng::makeMaterial({0, 0, 1, 0.3f});
    for (int i = 0; i < 3; ++i) copy({0, 2, 0}, glass);
    draw();
    EXPECT_EQ(renderer.stats().instances, 4);
}

TEST_F(SceneRendererTest, ADrawOrderPropertyDrawsABackdropAfterNearerThings) {
    // Two boxes share their front face; the thin one's centre is nearer, so it is drawn
    // first and the later one wins the tie in depth, unless its material asks to go later.
    eng::Scene& s = scene();
    // Both front faces lie at z = -1: -0.9 - 0.1 for the thin box and 1.0 - 2.0 for the deep one.
    // Seen from z = -10 the centres are 9.1 and 11 away, which gives the order described above.
    auto& thin = box(s, {0, 2, -0.9f}, {2, 2, 0.2f}, {1, 0, 0, 1});
    box(s, {0, 2, 1.0f}, {2, 2, 4.0f}, {0, 0, 1, 1});
    draw();
    EXPECT_TRUE(bluish(at(kWidth / 2, kHeight / 2)));
    thin.get<eng::Renderer>()->material->setVector(eng::kDrawOrderProperty, {1, 0, 0, 0});
    draw();
    EXPECT_TRUE(reddish(at(kWidth / 2, kHeight / 2)));
}

TEST_F(SceneRendererTest, HiddenObjectsAndDisabledRenderersAreNotDrawn) {
    eng::Scene& s = scene();
    auto& parent = s.create("parent");
    auto& child = box(s, {0, 2, 0}, {2, 2, 2}, {1, 0, 0, 1});
    // The child stays active itself; it must vanish because its parent is inactive. The other box
    // covers the second way to hide, a disabled renderer on an active object.
    child.transform().setParent(&parent.transform());
    auto& other = box(s, {3, 2, 0}, {2, 2, 2}, {1, 0, 0, 1});
    parent.setActive(false);
    other.get<eng::Renderer>()->setEnabled(false);
    draw();
    EXPECT_EQ(renderer.stats().instances, 0);
    EXPECT_FALSE(reddish(at(kWidth / 2, kHeight / 2)));
}

TEST_F(SceneRendererTest, AMeshChangedInPlaceIsUploadedAgainWhenItsVersionChanges) {
    eng::Scene& s = scene();
    auto mesh = std::make_shared<eng::Mesh>(eng::shapes::box({2, 2, 2}, {1, 0, 0, 1}));
    // The material is white so that the colour on screen comes from the mesh's vertex colours,
    // which the test then edits.
    box(s, {0, 2, 0}, {}, {1, 1, 1, 1}, mesh);
    draw();
    ASSERT_TRUE(reddish(at(kWidth / 2, kHeight / 2)));
    for (auto& c : mesh->colors) c = {0, 0, 1, 1};
    draw();
    EXPECT_TRUE(reddish(at(kWidth / 2, kHeight / 2))); // same version: the old upload stays
    // Code that edits a shared mesh in place has to raise the version, or the GPU copy stays
    // stale.
    ++mesh->version;
    draw();
    EXPECT_TRUE(bluish(at(kWidth / 2, kHeight / 2)));
}

TEST_F(SceneRendererTest, MeshesOfDestroyedObjectsLeaveTheGpu) {
    eng::Scene& s = scene();
    std::vector<eng::GameObject*> boxes;
    for (int i = 0; i < 5; ++i)
        boxes.push_back(&box(s, {static_cast<float>(i) - 2.0f, 2, 0}, {0.5f, 0.5f, 0.5f}, {1, 0, 0, 1}));
    draw();
    EXPECT_EQ(renderer.stats().meshesOnGpu, 5);
    // The pointers in `boxes` must not be used after this loop.
    for (auto* b : boxes) s.destroy(*b);
    // Meshes may stay on the GPU for a while after their last use; 61 frames is the time this test
    // allows for them to be released.
    for (int i = 0; i < 61; ++i) draw();
    EXPECT_EQ(renderer.stats().meshesOnGpu, 0);
}

TEST_F(SceneRendererTest, TheCurvedWorldOffsetBendsFarGeometryDownAndSideways) {
    eng::Scene& s = scene({0, 2, -10});
    // Fog would blend a box 310 m away towards the sky colour and reddish() could miss it.
    s.renderSettings.fog = false;
    auto& far = box(s, {0, 2, 300}, {20, 20, 2}, {1, 0, 0, 1});
    // The first red row from the top in the middle column, or -1 if there is none. A larger number
    // means lower on screen, so bending down raises it.
    auto topRow = [&] {
        for (int y = 0; y < kHeight; ++y)
            if (reddish(at(kWidth / 2, y))) return y;
        return -1;
    };
    draw();
    const int straight = topRow();
    far.get<eng::Renderer>()->material->setVector("_QOffset", {0, -100, 0, 0});
    draw();
    gl.maybeSave(pixels, "curved");
    const int bent = topRow();
    ASSERT_GE(straight, 0);
    // 310 m ahead, -100 bends it down by 100 * (310/450)^2, about 47 m: some 23 pixels here.
    EXPECT_GT(bent, straight + 15);
    EXPECT_LT(bent, straight + 35);

    // Sideways: +100 moves it right.
    auto leftColumn = [&] {
        for (int x = 0; x < kWidth; ++x)
            if (reddish(at(x, kHeight / 2))) return x;
        return -1;
    };
    // The downward bend is taken off first: 47 m would carry the box, only 10 m tall to each side
    // of its centre, off the middle row that leftColumn() scans.
    far.get<eng::Renderer>()->material->setVector("_QOffset", {0, 0, 0, 0});
    draw();
    const int centred = leftColumn();
    far.get<eng::Renderer>()->material->setVector("_QOffset", {100, 0, 0, 0});
    draw();
    // Rules out both -1, no red found, and a box already touching the left edge, whose true edge
    // would be unknown.
    ASSERT_GT(centred, 0);
    EXPECT_GT(leftColumn(), centred + 15);
}

TEST_F(SceneRendererTest, ABurstEffectDrawsParticlesWhenPlayed) {
    eng::Scene& s = scene();
    auto& o = s.create("fx");
    o.transform().setPosition({0, 2, 0});
    auto& fx = o.add<eng::ParticleEffect>();
    fx.kind = eng::ParticleEffect::Kind::Burst;
    fx.count = 50;
    // A burst must wait for play(), so a frame before it shows no particles.
    draw();
    EXPECT_EQ(renderer.stats().particles, 0);
    fx.play();
    draw();
    gl.maybeSave(pixels, "burst");
    EXPECT_GT(renderer.stats().particles, 20);
    // Particles have to be batched: a draw call for each would go far past this limit.
    EXPECT_LE(renderer.stats().drawCalls, 2);
}

TEST_F(SceneRendererTest, ABurstOutlivesItsObjectThenFades) {
    eng::Scene& s = scene();
    auto& o = s.create("coin");
    auto& fx = o.add<eng::ParticleEffect>();
    fx.kind = eng::ParticleEffect::Kind::Burst;
    fx.lifetime = 0.5f;
    fx.play();
    draw();
    const int first = renderer.stats().particles;
    EXPECT_GT(first, 0);
    s.destroy(o); // a collected coin goes at once; its sparks fly on
    draw();
    EXPECT_GT(renderer.stats().particles, 0);
    // 60 frames are one second, twice the lifetime of 0.5 s, so the sparks left by the destroyed
    // object must be gone.
    for (int i = 0; i < 60; ++i) draw();
    EXPECT_EQ(renderer.stats().particles, 0);
}

TEST_F(SceneRendererTest, EveryParticleKindDrawsAndFollowsTheQualityCount) {
    using Kind = eng::ParticleEffect::Kind;
    const struct {
        Kind kind;
        bool continuous;
        const char* name;
    } kinds[] = {{Kind::Burst, false, "burst"},    {Kind::SpeedLines, true, "speedlines"},
                 {Kind::Sparkle, true, "sparkle"}, {Kind::Flame, true, "flame"},
                 {Kind::Smoke, true, "smoke"},     {Kind::Explosion, false, "explosion"}};
    for (const auto& k : kinds) {
        int drawn[2] = {0, 0};
        // The first pass uses the highest preset and the second the lowest, each with a newly
        // loaded scene and the same effect settings, so the two counts differ by preset.
        for (int pass = 0; pass < 2; ++pass) {
            h.engine.quality().setLevel(pass == 0 ? 5 : 0);
            eng::Scene& s = scene({0, 2, -8});
            auto& o = s.create("fx");
            o.transform().setPosition({0, 1, 0});
            auto& fx = o.add<eng::ParticleEffect>();
            fx.kind = k.kind;
            fx.continuous = k.continuous;
            fx.count = 200;
            fx.lifetime = 1.0f;
            fx.color = {1.0f, 0.5f, 0.2f, 1.0f};
            fx.play();
            // 20 frames are a third of a second: time for the continuous kinds to emit, yet well
            // within the 1 s lifetime, so one-off bursts are still alive.
            for (int f = 0; f < 20; ++f) draw();
            drawn[pass] = renderer.stats().particles;
            if (pass == 0) gl.maybeSave(pixels, std::string("particles_") + k.name);
        }
        EXPECT_GT(drawn[0], 10) << k.name;
        EXPECT_LT(drawn[1], drawn[0]) << k.name << ": the lowest preset draws fewer";
    }
}

TEST_F(SceneRendererTest, QualityPresetsChangeTheRenderTarget) {
    eng::Scene& s = scene();
    box(s, {0, 2, 0}, {2, 2, 2}, {1, 0, 0, 1});
    auto& rider = s.create("rider");
    rider.setTag("Player"); // gets a blob shadow from preset 2 up
    h.engine.quality().setLevel(0);
    draw();
    // The lowest preset renders at half width, 160 of 320, while at() still addresses the full
    // window.
    EXPECT_EQ(renderer.stats().width, kWidth / 2);
    EXPECT_EQ(renderer.stats().msaaSamples, 0);
    EXPECT_EQ(renderer.stats().instances, 1);
    EXPECT_TRUE(reddish(at(kWidth / 2, kHeight / 2))); // scaled up to the whole window
    h.engine.quality().setLevel(5);
    draw();
    EXPECT_EQ(renderer.stats().width, kWidth);
    // The rider has no mesh of its own, so the second instance is its blob shadow.
    EXPECT_EQ(renderer.stats().instances, 2);
    // Software rasterizers leave multisampling off (it costs them several frames' time).
    EXPECT_EQ(renderer.stats().msaaSamples > 0, !renderer.stats().softwareRasterizer);
    EXPECT_TRUE(reddish(at(kWidth / 2, kHeight / 2)));
}

// Riders get a blob shadow on the ground; a tagged object whose own renderer casts no
// shadow (a trail's glowing post, tagged as its rider's side) gets none.
TEST_F(SceneRendererTest, ABlobLiesUnderTaggedObjectsUnlessTheirRendererCastsNone) {
    eng::Scene& s = scene();
    auto& rider = s.create("rider");
    rider.setTag("Player");
    auto& post = box(s, {0, 0.5f, 0}, {0.5f, 1, 0.5f}, {0, 1, 1, 1});
    post.setTag("Player");
    draw();
    EXPECT_EQ(renderer.stats().instances, 3); // the post, and a blob under each
    post.get<eng::Renderer>()->castsShadow = false;
    draw();
    EXPECT_EQ(renderer.stats().instances, 2);
}

// The warm-up draws nothing that stays: after it, at every quality level (straight into
// the window, or through the scaled-down target), a frame is exactly what it is without
// one, and it leaves the state the interface expects.
TEST_F(SceneRendererTest, AWarmUpLeavesEveryFrameAsItWouldHaveBeen) {
    eng::Scene& s = scene();
    // The three boxes take different paths through the renderer: plain, textured and blended.
    box(s, {0, 2, 0}, {2, 2, 2}, {1, 0, 0, 1});
    box(s, {-3, 2, 0}, {2, 2, 2}, {1, 1, 1, 1}).get<eng::Renderer>()->material->texture = "checker";
    box(s, {3, 2, -2}, {2, 2, 2}, {0, 0, 1, 0.5f}); // see-through, in front of the sky
    for (const int level : {0, 3}) {
        SCOPED_TRACE(level);
        h.engine.quality().setLevel(level);
        draw();
        // Copied because the next draw() overwrites `pixels`.
        const std::vector<std::uint8_t> unwarmed = pixels;
        // A second renderer on the same context, so its warm-up can't lean on what the first one
        // has already set up for itself.
        eng::SceneRenderer fresh;
        std::string error;
        ASSERT_TRUE(fresh.init(error)) << error;
        fresh.warmUp(level, kWidth, kHeight);
        EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
        EXPECT_EQ(fresh.stats().drawCalls, 0);
        // The engine isn't stepped between the two renders, so both draw the same moment and the
        // pixels can be compared exactly.
        fresh.render(h.scene(), h.engine, kWidth, kHeight);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        EXPECT_EQ(fresh.stats().drawCalls, renderer.stats().drawCalls);
        EXPECT_TRUE(gl.read() == unwarmed);
        fresh.shutdown();
    }
}

} // namespace
