// Interface layout: anchors, pivots, stretching, the scale factor, draw order and what
// is laid out at all.
#include <gtest/gtest.h>

#include "engine/components/Button.h"
#include "engine/components/Label.h"
#include "engine/components/UiRect.h"
#include "engine/ui/UiLayout.h"
#include "tests/support/Headless.h"

namespace {

using testing_support::Headless;

// Compares with float tolerance because scaled values such as 1.6 or 2.4 have no exact float form.
// A field that fails does not stop the other three from being reported.
void expectBox(const eng::UiBox& b, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(b.x, x);
    EXPECT_FLOAT_EQ(b.y, y);
    EXPECT_FLOAT_EQ(b.w, w);
    EXPECT_FLOAT_EQ(b.h, h);
}

// Carries the UiRect fields that a table row varies; place() copies these, and other fields such
// as layer keep their defaults.
struct RectPlace {
    eng::Vec2 anchor, pivot, offset, size;
};
RectPlace rect(eng::Vec2 anchor, eng::Vec2 pivot, eng::Vec2 offset, eng::Vec2 size) {
    return {anchor, pivot, offset, size};
}

// The UiRect is a local that belongs to no game object, so placeRect is checked on its own, with
// the parent box and scale passed in and no scene to build.
eng::UiBox place(const RectPlace& s, const eng::UiBox& parent, float scale) {
    eng::UiRect r;
    r.anchor = s.anchor;
    r.pivot = s.pivot;
    r.offset = s.offset;
    r.size = s.size;
    return eng::placeRect(r, parent, scale);
}

TEST(UiLayout, PlacesByAnchorPivotOffsetAndSize) {
    const eng::UiBox parent{100, 50, 800, 450};
    struct Case {
        const char* what;
        RectPlace r;
        float scale;
        eng::UiBox want;
    };
    // On each axis the position is parent start + anchor x parent size + offset x scale - pivot x
    // final size. In the times 2 row, x is 100 + 800 - 20 - 100 = 780. A positive size is just
    // scaled, while zero or less is added to the parent's size: width -20 at scale 2 gives 800 -
    // 40 = 760, centred from x 120.
    const Case cases[] = {
        {"centre on centre", rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 30}), 1, {450, 260, 100, 30}},
        {"top-left corner, 12 in", rect({0, 0}, {0, 0}, {12, 12}, {64, 64}), 1, {112, 62, 64, 64}},
        {"bottom-right corner, 12 in", rect({1, 1}, {1, 1}, {-12, -12}, {64, 64}), 1, {824, 424, 64, 64}},
        {"scaled: offset and size times 2", rect({1, 0}, {1, 0}, {-10, 10}, {50, 20}), 2, {780, 70, 100, 40}},
        {"zero size stretches", rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}), 1, {100, 50, 800, 450}},
        {"stretched width, fixed height at the bottom",
         rect({0.5f, 1}, {0.5f, 1}, {0, 0}, {0, 40}),
         1.5f,
         {100, 440, 800, 60}},
        {"negative size insets", rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-20, -10}), 2, {120, 60, 760, 430}},
    };
    for (const Case& c : cases) {
        // Adds the row's name to a failure inside expectBox, which would otherwise look the same
        // for every row.
        SCOPED_TRACE(c.what);
        expectBox(place(c.r, parent, c.scale), c.want.x, c.want.y, c.want.w, c.want.h);
    }
}

// 1080 / 450 = 2.4 and 720 / 450 = 1.6, so on a 450-high screen one interface unit is one pixel.
TEST(UiLayout, DefaultScaleIsScreenHeightOver450) {
    EXPECT_FLOAT_EQ(eng::defaultUiScale({1920, 1080}), 2.4f);
    EXPECT_FLOAT_EQ(eng::defaultUiScale({800, 450}), 1.0f);
    EXPECT_FLOAT_EQ(eng::defaultUiScale({1280, 720}), 1.6f);
}

TEST(UiLayout, ChildrenSitInTheirParentsScaledRect) {
    Headless h;
    h.load([](eng::Scene& s) {
        auto& canvas = s.create("Canvas");
        // A zero size stretches the canvas over the whole 1920 x 1080 screen, which makes the
        // panel's anchor {1, 0} the top-right corner of the screen.
        canvas.add<eng::UiRect>().size = {0, 0};
        canvas.add<eng::UiScaler>().scaleFactor = 2.4f;
        auto& panel = s.create("Panel", &canvas);
        auto& pr = panel.add<eng::UiRect>();
        pr.anchor = pr.pivot = {1, 0};
        pr.offset = {-10, 10};
        pr.size = {200, 100};
        auto& child = s.create("Child", &panel);
        auto& cr = child.add<eng::UiRect>();
        cr.anchor = cr.pivot = {0, 1};
        cr.size = {50, 20};
        child.add<eng::Label>().text = "hi";
    });
    const auto layout = eng::UiLayout::build(h.scene(), {1920, 1080});
    // Must be an ASSERT, since the indexing below would run past the end of a shorter list. On a
    // shared layer a parent comes before its child: canvas 0, panel 1, child 2.
    ASSERT_EQ(layout.elements().size(), 3u);
    // Panel: 480 x 240 px hanging 24 px in from the top-right corner.
    expectBox(layout.elements()[1].box, 1920 - 24 - 480, 24, 480, 240);
    // Child: bottom-left of the panel.
    expectBox(layout.elements()[2].box, 1920 - 24 - 480, 24 + 240 - 48, 120, 48);
    EXPECT_FLOAT_EQ(layout.elements()[2].scale, 2.4f);
    EXPECT_NE(layout.elements()[2].label, nullptr);
}

TEST(UiLayout, WithoutAScalerTheScreenHeightSetsTheScale) {
    Headless h;
    h.load([](eng::Scene& s) { s.create("Box").add<eng::UiRect>().size = {100, 100}; });
    const auto layout = eng::UiLayout::build(h.scene(), {1920, 1080});
    ASSERT_EQ(layout.elements().size(), 1u);
    // No UiScaler exists yet, so 100 units become 100 x 1080 / 450 = 240 px.
    EXPECT_FLOAT_EQ(layout.elements()[0].box.w, 240.0f);
    // A scaler the scene left broken falls back the same way.
    h.scene().create("Canvas").add<eng::UiScaler>().scaleFactor = 0.0f;
    // The layout above was built before the scaler existed, so a new one is needed. Using the
    // factor 0 as it stands would give a width of 0, not 240.
    EXPECT_FLOAT_EQ(eng::UiLayout::build(h.scene(), {1920, 1080}).elements()[0].box.w, 240.0f);
}

// Switching off an object removes it and everything under it, while disabling a component drops
// just that component: Shown keeps its element, but the element's button is null.
TEST(UiLayout, HiddenObjectsAndDisabledPartsAreLeftOut) {
    Headless h;
    eng::GameObject* hiddenParent = nullptr;
    eng::Button* disabledButton = nullptr;
    h.load([&](eng::Scene& s) {
        auto& parent = s.create("Hidden");
        parent.add<eng::UiRect>();
        s.create("UnderHidden", &parent).add<eng::UiRect>();
        parent.setActive(false);
        hiddenParent = &parent;
        auto& b = s.create("Shown");
        b.add<eng::UiRect>();
        disabledButton = &b.add<eng::Button>();
        disabledButton->setEnabled(false);
    });
    auto layout = eng::UiLayout::build(h.scene(), {1280, 720});
    ASSERT_EQ(layout.elements().size(), 1u);
    EXPECT_EQ(layout.elements()[0].object->name(), "Shown");
    EXPECT_EQ(layout.elements()[0].button, nullptr);
    hiddenParent->setActive(true);
    // Hidden and UnderHidden come back beside Shown, which makes 3. The child was never switched
    // off itself, so activating its parent is enough.
    EXPECT_EQ(eng::UiLayout::build(h.scene(), {1280, 720}).elements().size(), 3u);
}

// Elements are listed back to front, so a later index is drawn on top.
TEST(UiLayout, HigherLayersDrawOnTopAndChildrenInheritTheirParentsLayer) {
    Headless h;
    h.load([](eng::Scene& s) {
        auto& popup = s.create("Popup");
        popup.add<eng::UiRect>().layer = 10;
        s.create("Hud").add<eng::UiRect>(); // made later, but on layer 0
        // Sets no layer of its own and has to take 10 from Popup; on layer 0 it would be drawn
        // beneath its own panel.
        s.create("PopupButton", &popup).add<eng::UiRect>();
    });
    const auto layout = eng::UiLayout::build(h.scene(), {1280, 720});
    ASSERT_EQ(layout.elements().size(), 3u);
    EXPECT_EQ(layout.elements()[0].object->name(), "Hud");
    EXPECT_EQ(layout.elements()[1].object->name(), "Popup");
    EXPECT_EQ(layout.elements()[2].object->name(), "PopupButton");
    EXPECT_EQ(layout.elements()[2].layer, 10);
}

} // namespace
