// Debug drawing kept per frame for tests, and the immediate-mode pass telling whether the
// pointer is on its boxes and buttons or a control is held.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/DebugDraw.h"
#include "engine/core/Engine.h"
#include "engine/core/ImmediateGui.h"
#include "tests/support/Headless.h"

namespace {

using eng::DebugShape;

// Small behaviours draw shapes and controls through the engine's frame steps, and the tests then
// read back what the frame left behind. Drawer adds a line in update and three shapes in
// onDebugDraw, so a frame with drawing on holds four. Panel issues a box and a button, whose
// rectangles answer pointer questions after the pass.
struct Drawer : eng::Behaviour {
    int gizmoSteps = 0;
    void update() override { debugDraw().line({0, 0, 0}, {1, 0, 0}, eng::debug_colors::kRed); }
    void onDebugDraw(eng::DebugDraw& d) override {
        ++gizmoSteps;
        d.wireCube({0, 0, 0}, eng::Vec3(1.0f), eng::debug_colors::kGreen);
        d.solidCube({0, 1, 0}, eng::Vec3(0.5f), eng::debug_colors::kGreen);
        d.wireSphere({0, 2, 0}, 0.1f, eng::debug_colors::kGray);
    }
};

TEST(DebugDraw, KeptForOneFrameOnlyWhileOn) {
    testing_support::Headless h;
    Drawer* drawer = nullptr;
    h.load([&](eng::Scene& s) { drawer = &s.create("d").add<Drawer>(); });
    h.run(2);
    EXPECT_TRUE(h.engine.debugDraw().shapes().empty()); // off by default
    EXPECT_EQ(drawer->gizmoSteps, 0);

    h.scene().renderSettings.debugDrawing = true;
    h.run(3);
    const eng::DebugDraw& d = h.engine.debugDraw();
    // Three frames drew twelve shapes in all, so a count of four shows that the earlier ones were
    // dropped.
    ASSERT_EQ(d.shapes().size(), 4u); // this frame's only: cleared as each frame starts
    EXPECT_EQ(d.count(DebugShape::Kind::Line), 1u);
    EXPECT_EQ(d.count(DebugShape::Kind::WireCube), 1u);
    EXPECT_EQ(d.count(DebugShape::Kind::SolidCube), 1u);
    EXPECT_EQ(d.count(DebugShape::Kind::WireSphere), 1u);
    EXPECT_EQ(d.shapes()[0].color, eng::debug_colors::kRed);
    // The sphere comes last, and its radius of 0.1 is stored in all three components of b.
    EXPECT_EQ(d.shapes().back().b, eng::Vec3(0.1f));
    EXPECT_EQ(drawer->gizmoSteps, 3);

    h.scene().renderSettings.debugDrawing = false;
    h.engine.debugDraw().setForced(true); // --debug-draw
    h.run(1);
    EXPECT_EQ(h.engine.debugDraw().shapes().size(), 4u);
}

struct Panel : eng::Behaviour {
    bool pressed = false;
    void onGui(eng::ImmediateGui& gui) override {
        gui.box({10, 10, 100, 100}, "Panel");
        // The button call stands first so that it runs even after pressed is true; the other order
        // would short-circuit and leave the button out of later passes.
        pressed = gui.button({200, 40, 80, 20}, "Go") || pressed;
    }
};

TEST(ImmediateGui, KnowsTheLastPassRectanglesAndHeldControls) {
    testing_support::Headless h;
    Panel* panel = nullptr;
    h.load([&](eng::Scene& s) { panel = &s.create("p").add<Panel>(); });
    const eng::ImmediateGui& gui = h.gui;
    EXPECT_FALSE(gui.pointerOver({50, 50})); // nothing drawn yet
    h.run(1);
    // The left and top edges belong to a rectangle and the right edge does not: the box spans x 10
    // to 110, so 10 hits and 110 misses. The button spans y 40 to 60, so 61 misses.
    const struct {
        eng::Vec2 p;
        bool over;
    } cases[] = {{{50, 50}, true},  {{10, 10}, true},   {{110, 50}, false},
                 {{240, 50}, true}, {{240, 61}, false}, {{5, 5}, false}};
    for (const auto& c : cases) EXPECT_EQ(gui.pointerOver(c.p), c.over) << c.p.x << "," << c.p.y;
    EXPECT_FALSE(gui.controlHeld());
    h.gui.clickNext("Go");
    h.run(1);
    EXPECT_TRUE(panel->pressed);
    EXPECT_TRUE(gui.controlHeld());
    h.run(1);
    EXPECT_FALSE(gui.controlHeld());
}

} // namespace
