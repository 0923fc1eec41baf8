// Every procedural model drawn on its own: it shows (its faces point outwards, so culling
// keeps them), and the eight bikes have silhouettes that differ from one another.
// NITRO_RENDER_SHOTS=<dir> writes the pictures.
#include <gtest/gtest.h>

#include <functional>

#include "engine/components/Camera.h"
#include "engine/components/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "game/models/Models.h"
#include "tests/frontend/render/GlContext.h"
#include "tests/support/Headless.h"

namespace {

using eng::Vec3;
namespace models = game::models;

constexpr int kWidth = 480, kHeight = 270;

// The members' order matters: gl is declared first, so the context exists before the renderer is
// built and is destroyed after it. The fixture is made anew for each test, context included.
class ModelGalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!gl.ok()) GTEST_SKIP() << "no OpenGL 3.3 context (" << gl.error() << "); render tests skipped";
        std::string error;
        ASSERT_TRUE(renderer.init(error)) << error;
        h.engine.quality().setLevel(5);
    }
    // GoogleTest calls TearDown after a skipped or failed SetUp as well, so shutdown() has to cope
    // with a renderer whose init() never ran.
    void TearDown() override { renderer.shutdown(); }

    /// Draws `mesh` alone, seen from the front-left and a little above at `distance`, and
    /// returns which pixels are not sky.
    std::vector<bool> show(const eng::MeshPtr& mesh, float distance, Vec3 lookAt, const std::string& name,
                           Vec3 euler = {0, 0, 0}) {
        h.load([&](eng::Scene& s) {
            // With fog off the background is skyColor itself, which the coverage check below
            // relies on.
            s.renderSettings.fog = false;
            s.renderSettings.skyColor = Vec3(0.55f, 0.75f, 0.95f);
            auto& cam = s.create("cam");
            cam.add<eng::Camera>().fieldOfView = 40.0f;
            // The direction has a length of about 1 (0.3025 + 0.1225 + 0.5776 = 1.0026 before the
            // root), so `distance` is very nearly the real distance from eye to target.
            const Vec3 eye = lookAt + Vec3(-0.55f, 0.35f, 0.76f) * distance;
            cam.transform().setPosition(eye);
            cam.transform().lookAt(lookAt);
            s.create("sun").add<eng::Light>();
            s.find("sun")->transform().setEulerAngles({50, 150, 0});
            auto& o = s.create(name);
            o.transform().setEulerAngles(euler);
            o.add<eng::MeshHolder>().mesh = mesh;
            o.add<eng::Renderer>().material = eng::makeMaterial(eng::Vec4(1.0f));
        });
        h.engine.frame(1.0f / 60.0f);
        renderer.render(h.scene(), h.engine, kWidth, kHeight);
        const auto px = gl.read();
        gl.maybeSave(px, "model_" + name);
        std::vector<bool> covered(px.size() / 4);
        // The sky colour in bytes is 0.55 * 255 = 140, 0.75 * 255 = 191 and 0.95 * 255 = 242. A
        // pixel counts as covered when one channel is more than 6 away from that, so changing
        // skyColor above means changing these numbers too. The result keeps GL's bottom-first
        // order, which does no harm as masks are only counted or compared with one another.
        for (std::size_t i = 0; i < covered.size(); ++i)
            covered[i] =
                std::abs(px[i * 4] - 140) > 6 || std::abs(px[i * 4 + 1] - 191) > 6 || std::abs(px[i * 4 + 2] - 242) > 6;
        return covered;
    }
    // The covered fraction of the whole picture, from 0 to 1.
    static double share(const std::vector<bool>& c) {
        std::size_t n = 0;
        for (bool b : c) n += b;
        return static_cast<double>(n) / static_cast<double>(c.size());
    }

    render_test::GlContext gl{kWidth, kHeight};
    eng::SceneRenderer renderer;
    testing_support::Headless h;
};

TEST_F(ModelGalleryTest, EveryModelShows) {
    const struct {
        const char* name;
        eng::MeshPtr mesh;
        float distance;
        Vec3 centre;
    } all[] = {
        {"rider", models::rider(), 4, {0, 1.1f, 0}},
        {"ragdoll", models::ragdoll(), 5, {0, 0, 0}},
        {"train", models::trainCar(), 30, {0, 1.9f, 0}},
        {"crate", models::crate(), 8, {0, 1.25f, 0}},
        {"barrier", models::barrier(), 8, {0, 0.7f, 0}},
        {"fire", models::fire(), 7, {0, 1, 0}},
        {"coin", models::coin(), 3, {0, 0, 0}},
        {"disc", models::disc(), 3.5f, {0, 0, 0}},
        {"speed", models::speedPickup(), 3.5f, {0, 0, 0}},
        {"magnet", models::magnetPickup(), 3.5f, {0, 0, 0}},
        {"tele", models::telePickup(), 3.5f, {0, 0, 0}},
        {"chaser", models::chaser(), 7, {0, 0, 0}},
        {"telegate", models::teleGate(), 16, {0, 3, 0}},
    };
    // At 480 x 270 the limit of 0.02 means more than 2592 covered pixels. A model whose faces were
    // wound inwards would lose its near side to culling, and one far off its stated centre could
    // miss the view.
    for (const auto& m : all) {
        ASSERT_TRUE(m.mesh) << m.name;
        EXPECT_GT(share(show(m.mesh, m.distance, m.centre, m.name)), 0.02) << m.name;
    }
}

TEST_F(ModelGalleryTest, TheEightBikesHaveTheirOwnSilhouettes) {
    std::vector<std::vector<bool>> shapes;
    for (int i = 0; i < 8; ++i) {
        eng::MeshPtr bike = models::bike(i);
        ASSERT_TRUE(bike) << i;
        // With the rider on, as the shop and the ride show it.
        eng::Mesh withRider = *bike;
        // The rider is appended to a copy, so the mesh shown bare on the next line stays without
        // one.
        withRider.append(*models::rider(), glm::translate(eng::Mat4(1.0f), models::riderMount(i)));
        shapes.push_back(show(bike, 3.6f, {0, 0.6f, 0}, "bike" + std::to_string(i)));
        // The returned mask is dropped: this draw is for the saved picture, and only bare bikes
        // are compared, since a shared rider would make the shapes more alike.
        show(std::make_shared<eng::Mesh>(withRider), 4.0f, {0, 0.8f, 0}, "bike" + std::to_string(i) + "_rider");
        EXPECT_GT(share(shapes.back()), 0.05) << "bike " << i;
    }
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b) {
            // `differ` counts pixels covered by exactly one of the two bikes, `either` those
            // covered by at least one. Two bikes of 10000 pixels sharing 8500 give 3000 / 11500 =
            // 0.26 and pass; sharing 9000 they give 2000 / 11000 = 0.18 and fail. Dividing by the
            // union rather than the picture keeps the empty sky from hiding a difference.
            std::size_t differ = 0, either = 0;
            for (std::size_t i = 0; i < shapes[a].size(); ++i) {
                differ += shapes[a][i] != shapes[b][i];
                either += shapes[a][i] || shapes[b][i];
            }
            EXPECT_GT(static_cast<double>(differ) / static_cast<double>(either), 0.2) << "bikes " << a << " and " << b;
        }
    // Indices just outside 0 to 7 give a null mesh rather than wrapping round or clamping.
    EXPECT_EQ(models::bike(8), nullptr);
    EXPECT_EQ(models::bike(-1), nullptr);
}

} // namespace
