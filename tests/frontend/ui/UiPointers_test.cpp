// Pointers on the interface: press, release and click; several fingers; greyed and hidden
// buttons; panels that block; icons on buttons; thumb-sized touch targets; sliders.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/components/Button.h"
#include "engine/components/Image.h"
#include "engine/components/Slider.h"
#include "engine/components/UiRect.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPointers.h"
#include "tests/support/Headless.h"

namespace {

using testing_support::Headless;

/// A 450-high screen (scale 1) with buttons placed by their top-left corner.
struct Fixture {
    Headless h;
    // Button callbacks append here in the order they run, so comparing the whole list checks
    // order, repeats and missing events at once.
    std::vector<std::string> events;
    eng::UiPointers pointers;
    const eng::Screen screen{800, 450};

    // Loads an empty scene first, because element() creates its objects through h.scene().
    Fixture() {
        h.load([](eng::Scene&) {});
    }

    // With anchor and pivot at {0, 0} and scale 1, b is a rectangle in pixels, measured from the
    // parent's top-left corner or, without a parent, from the screen's. A width or height of 0
    // stretches to the parent instead.
    eng::GameObject& element(const std::string& name, eng::UiBox b, eng::GameObject* parent = nullptr) {
        auto& o = h.scene().create(name, parent);
        auto& r = o.add<eng::UiRect>();
        r.anchor = r.pivot = {0, 0};
        r.offset = {b.x, b.y};
        r.size = {b.w, b.h};
        return o;
    }
    // The callbacks capture this, so a fixture must not be copied or moved once it has buttons:
    // they would go on writing to the first object's events.
    eng::Button& button(const std::string& name, eng::UiBox b) {
        auto& btn = element(name, b).add<eng::Button>();
        btn.bindPress([this, name] { events.push_back(name + " press"); });
        btn.bindRelease([this, name] { events.push_back(name + " release"); });
        btn.bindClick([this, name] { events.push_back(name + " click"); });
        return btn;
    }
    // Built afresh for each pointer event, so whatever a test changes between two events, such as
    // an object's activity or an image's alpha, counts from the next event on.
    eng::UiLayout layout() { return eng::UiLayout::build(h.scene(), screen); }
    void down(long long id, eng::Vec2 p) { pointers.down(layout(), id, p); }
    void up(long long id, eng::Vec2 p) { pointers.up(layout(), id, p); }
    void move(long long id, eng::Vec2 p) { pointers.move(layout(), id, p); }
};

using Events = std::vector<std::string>;

TEST(UiPointers, PressOnDownReleaseAndClickOnUpOverTheButton) {
    Fixture f;
    f.button("Left", {10, 300, 100, 100});
    f.down(eng::UiPointers::kMouse, {50, 350});
    EXPECT_EQ(f.events, (Events{"Left press"}));
    // The lookup gives null for a pointer that holds nothing, so this dereference relies on the
    // press above having landed.
    EXPECT_TRUE(f.pointers.held(eng::UiPointers::kMouse)->held());
    // The pointer has moved 10 px on both axes but is still inside the button (x 10 to 110, y 300
    // to 400), so letting go counts as a click.
    f.up(eng::UiPointers::kMouse, {60, 340});
    EXPECT_EQ(f.events, (Events{"Left press", "Left release", "Left click"}));
}

// The release arrives even though the finger lifts elsewhere, so anything started by the press can
// be stopped; the click is what needs the finger to be over the button.
TEST(UiPointers, SlidingOffBeforeLettingGoReleasesWithoutAClick) {
    Fixture f;
    f.button("Left", {10, 300, 100, 100});
    f.down(1, {50, 350});
    f.move(1, {400, 100});
    f.up(1, {400, 100});
    EXPECT_EQ(f.events, (Events{"Left press", "Left release"}));
}

TEST(UiPointers, EachFingerHoldsItsOwnButton) {
    Fixture f;
    f.button("Left", {10, 300, 100, 100});
    f.button("Wheelie", {690, 300, 100, 100});
    f.down(1, {50, 350});  // left thumb steers
    f.down(2, {740, 350}); // right thumb pulls a wheelie
    f.up(2, {740, 350});   // wheelie let go, still steering
    EXPECT_EQ(f.events, (Events{"Left press", "Wheelie press", "Wheelie release", "Wheelie click"}));
    // Holds are kept per pointer id: lifting finger 2 leaves finger 1 and its button alone.
    EXPECT_NE(f.pointers.held(1), nullptr);
    f.up(1, {50, 350});
    EXPECT_EQ(f.events.back(), "Left click");
}

TEST(UiPointers, TwoFingersOnOneButtonPressItOnceAndReleaseItWithTheLast) {
    Fixture f;
    f.button("Left", {10, 300, 100, 100});
    f.down(1, {30, 330});
    f.down(2, {80, 380});
    // Lifting the first finger reports nothing, although it is over the button, because finger 2
    // still holds it.
    f.up(1, {30, 330});
    EXPECT_EQ(f.events, (Events{"Left press"}));
    f.up(2, {80, 380});
    EXPECT_EQ(f.events, (Events{"Left press", "Left release", "Left click"}));
}

// Both touch points lie well inside their buttons, so the empty event list comes from the buttons'
// state and not from a miss.
TEST(UiPointers, GreyedAndHiddenButtonsIgnorePointers) {
    Fixture f;
    auto& greyed = f.button("Greyed", {10, 10, 100, 100});
    greyed.interactable = false;
    auto& hidden = f.button("Hidden", {200, 10, 100, 100});
    hidden.object().setActive(false);
    f.down(1, {50, 50});
    f.up(1, {50, 50});
    f.down(2, {250, 50});
    f.up(2, {250, 50});
    EXPECT_TRUE(f.events.empty());
    // Made interactable again, it answers.
    greyed.interactable = true;
    f.down(1, {50, 50});
    EXPECT_EQ(f.events, (Events{"Greyed press"}));
}

TEST(UiPointers, AButtonGreyedWhileHeldStillReleases) {
    Fixture f;
    auto& b = f.button("Left", {10, 300, 100, 100});
    f.down(1, {50, 350});
    // Turned off between down and up: the release still balances the press, but the click is
    // withheld even though the finger lifts over the button.
    b.interactable = false;
    f.up(1, {50, 350});
    EXPECT_EQ(f.events, (Events{"Left press", "Left release"}));
}

TEST(UiPointers, AVisiblePanelInFrontBlocksButtonsBehindIt) {
    Fixture f;
    f.button("Behind", {10, 10, 100, 100});
    // Made after the button on the same layer, so it lies in front, and it has no button of its
    // own to take the press.
    auto& panel = f.element("Panel", {0, 0, 800, 450});
    auto& img = panel.add<eng::Image>();
    f.down(1, {50, 50});
    f.up(1, {50, 50});
    EXPECT_TRUE(f.events.empty());
    // A see-through panel lets pointers through.
    img.color.a = 0.0f;
    f.down(1, {50, 50});
    EXPECT_EQ(f.events, (Events{"Behind press"}));
}

// An image in front would normally block, as the panel above does. This one is a child of the
// button, so the press goes to the button it sits in.
TEST(UiPointers, AnIconImageOnAButtonPressesTheButton) {
    Fixture f;
    auto& b = f.button("Pause", {700, 10, 80, 80});
    auto& icon = f.element("Icon", {0, 0, 0, 0}, &b.object());
    icon.get<eng::UiRect>()->size = {0, 0}; // fills the button
    icon.add<eng::Image>().icon = "pause";
    f.down(1, {740, 50});
    f.up(1, {740, 50});
    EXPECT_EQ(f.events, (Events{"Pause press", "Pause release", "Pause click"}));
}

TEST(UiPointers, SmallButtonsGetAThumbSizedTarget) {
    Fixture f;
    f.button("Tiny", {100, 100, 20, 20}); // centre (110, 110): target 64 x 64 around it
    // The target spans 78 to 142 on both axes, so 135 hits although the button's own box ends at
    // 120, while x 150 below misses.
    f.down(1, {135, 135});
    f.up(1, {135, 135});
    EXPECT_EQ(f.events, (Events{"Tiny press", "Tiny release", "Tiny click"}));
    f.events.clear();
    f.down(2, {150, 110}); // 40 px from the centre: outside the target
    EXPECT_TRUE(f.events.empty());
}

TEST(UiPointers, DraggingAnInteractableSliderSetsItsValue) {
    Fixture f;
    auto& s = f.element("Volume", {100, 100, 200, 20}).add<eng::Slider>();
    s.interactable = true;
    s.minValue = 0;
    s.maxValue = 10;
    // (150 - 100) / 200 = 0.25 of the track, and a quarter of the range 0 to 10 is 2.5. The down
    // alone sets the value, before any move.
    f.down(1, {150, 110});
    EXPECT_FLOAT_EQ(s.value, 2.5f);
    // The track ends at x 300, so 400 would work out as 15; the value stops at maxValue. The
    // slider keeps following the finger outside its box.
    f.move(1, {400, 110});
    EXPECT_FLOAT_EQ(s.value, 10.0f);
    f.up(1, {400, 110});
    // Display bars are not interactive.
    s.interactable = false;
    // x 100 is the left end and would set an interactable slider to 0, so a value still at 10
    // shows that the touch was ignored.
    f.down(1, {100, 110});
    EXPECT_FLOAT_EQ(s.value, 10.0f);
}

TEST(UiPointers, CancelLetsGoOfEverythingWithoutClicks) {
    Fixture f;
    f.button("Left", {10, 300, 100, 100});
    f.button("Wheelie", {690, 300, 100, 100});
    f.down(1, {50, 350});
    f.down(2, {740, 350});
    f.pointers.cancelAll();
    // Skips the two presses, whose order the down calls fix, and sorts the rest by text, which
    // puts Left before Wheelie.
    std::sort(f.events.begin() + 2, f.events.end()); // the order of the releases is not fixed
    EXPECT_EQ(f.events, (Events{"Left press", "Wheelie press", "Left release", "Wheelie release"}));
    EXPECT_EQ(f.pointers.pointersDown(), 0u);
}

} // namespace
