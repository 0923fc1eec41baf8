// Every scene at the window shapes a desktop gives it (1280x720, 800x600, a portrait
// 720x1280 window, which shows the game in its letterbox, and an ultrawide 2560x1080):
// every control the player can reach stays inside the screen and clear of every other.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/components/Button.h"
#include "engine/components/Slider.h"
#include "engine/core/Engine.h"
#include "engine/core/ImmediateGui.h"
#include "engine/platform/GameBox.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/UiLayout.h"
#include "game/scenes/SceneTable.h"
#include "game/state/StoredKeys.h"

namespace {

// Loads each scene that has a builder in a real engine with an in-memory store, runs some frames,
// then builds a UiLayout and checks the rectangles of its pressable controls. The window size
// first goes through gameBoxFor, and the resulting box becomes the engine's screen, so a scene is
// measured at the size the game would be drawn at. reachableControls picks the controls and
// expectControlsFit compares them. Two further tests fix the left-handed arrangement and the box
// arithmetic itself. Settings and screen size have to be in place before the scene is loaded.
struct Shape {
    int width, height;
};
constexpr Shape kWindows[] = {{1280, 720}, {800, 600}, {720, 1280}, {2560, 1080}};

/// The controls in front at their own centre: what a click or a tap there would press.
std::vector<const eng::UiElement*> reachableControls(const eng::UiLayout& layout) {
    // These point at elements owned by the layout, so the layout must outlive the result;
    // expectControlsFit keeps it in a local for that.
    std::vector<const eng::UiElement*> out;
    for (const eng::UiElement& e : layout.elements()) {
        const bool control = (e.button && e.button->accepting()) || (e.slider && e.slider->interactable);
        if (!control || e.box.w <= 0.0f || e.box.h <= 0.0f) continue;
        // Compares addresses: a control whose centre is covered by something else makes hit return
        // another element and is left out, so buttons behind a panel in front do not count as
        // overlapping it.
        if (layout.hit(e.box.center()) == &e) out.push_back(&e);
    }
    return out;
}

bool overlap(const eng::UiBox& a, const eng::UiBox& b) {
    // Boxes must intrude on each other by more than half a pixel on both axes. With a spanning x 0
    // to 100, a box starting at 99.5 passes (99.5 + 0.5 is not below 100), while one starting at
    // 99 overlaps.
    constexpr float kTouching = 0.5f; // shared edges are fine
    return a.x + kTouching < b.x + b.w && b.x + kTouching < a.x + a.w && a.y + kTouching < b.y + b.h &&
           b.y + kTouching < a.y + a.h;
}

void expectControlsFit(const eng::Scene& scene, eng::Screen screen, const std::string& where) {
    const eng::UiLayout layout = eng::UiLayout::build(scene, screen);
    const auto controls = reachableControls(layout);
    // Without this a scene with no controls would pass, since the loops below would check nothing.
    EXPECT_FALSE(controls.empty()) << where << ": nothing to press";
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const eng::UiElement& a = *controls[i];
        const std::string name = where + " " + a.object->name();
        // The half pixel on each side of the screen allows for rounding in the layout's float
        // arithmetic.
        EXPECT_GE(a.box.x, -0.5f) << name;
        EXPECT_GE(a.box.y, -0.5f) << name;
        EXPECT_LE(a.box.x + a.box.w, float(screen.width) + 0.5f) << name;
        EXPECT_LE(a.box.y + a.box.h, float(screen.height) + 0.5f) << name;
        // Starting at i + 1 compares each pair once and never a control with itself.
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(overlap(a.box, controls[j]->box)) << name << " overlaps " << controls[j]->object->name();
    }
}

/// The interface settings a shape is checked with: as shipped, and with every
/// accessibility setting on (larger text, left-handed, reduced motion).
constexpr std::array<int, 2> kSettingsOn{0, 1};

TEST(WindowShapes, EveryScenesControlsStayInsideAndApart) {
    for (const int on : kSettingsOn)
        for (const Shape window : kWindows) {
            // The last argument selects the desktop rule, under which the 720x1280 window becomes
            // a 720x540 box; the scenes are then laid out for that box, not for the window.
            const eng::GameBox box = eng::gameBoxFor(window.width, window.height, true);
            const eng::Screen screen{box.width, box.height};
            EXPECT_GE(screen.width, screen.height) << "the game is always laid out for landscape";
            for (const game::SceneEntry& row : game::sceneTable()) {
                if (!row.build) continue;
                // A new store and engine for each scene keep progress or settings saved by one
                // scene from reaching the next.
                eng::MemoryStore store;
                store.setInt(game::keys::kBegin1, 1);
                store.setInt(game::keys::kControls, 0); // the steering buttons shown
                // Text size is stored as 0 or 2, while the two settings below are plain 0 or 1
                // switches.
                store.setInt(game::keys::kTextSize, 2 * on);
                store.setInt(game::keys::kLeftHanded, on);
                store.setInt(game::keys::kReducedMotion, on);
                eng::Engine engine(store, 1);
                eng::RecordingGui gui;
                engine.log().setSink({});
                engine.setGui(&gui);
                engine.screen() = screen;
                game::registerGameScenes(engine);
                // A failed load ends the whole test, not just this row, because the scene is
                // dereferenced below.
                ASSERT_TRUE(engine.loadSceneNow(row.index));
                // Half a second of game time, so the controls are measured after the scene has
                // started and not in its first frame.
                for (int i = 0; i < 30; ++i) engine.frame(1.0f / 60.0f);
                expectControlsFit(*engine.scene(), screen,
                                  std::to_string(window.width) + "x" + std::to_string(window.height) + " " +
                                      std::string(row.name) + (on ? " (accessibility on)" : ""));
            }
        }
}

TEST(WindowShapes, LeftHandedTheSteeringPairAndTheWheelieTradeSidesInOrder) {
    for (const int scene : {game::kEndlessScene, game::levelScene(1)}) {
        eng::MemoryStore store;
        store.setInt(game::keys::kBegin1, 1);
        store.setInt(game::keys::kControls, 0);
        store.setInt(game::keys::kLeftHanded, 1);
        eng::Engine engine(store, 1);
        eng::RecordingGui gui;
        engine.log().setSink({});
        engine.setGui(&gui);
        engine.screen() = {1280, 720};
        game::registerGameScenes(engine);
        ASSERT_TRUE(engine.loadSceneNow(scene));
        for (int i = 0; i < 30; ++i) engine.frame(1.0f / 60.0f);
        const eng::UiLayout layout = eng::UiLayout::build(*engine.scene(), engine.screen());
        // A missing name records a failure and yields 0. The explicit failure matters because 0
        // would satisfy the "wheelie on the left" check below.
        const auto centre = [&](const char* name) {
            for (const eng::UiElement& e : layout.elements())
                if (e.object->name() == name) return e.box.center().x;
            ADD_FAILURE() << name << " not laid out in scene " << scene;
            return 0.0f;
        };
        // 640 is the middle of the 1280 pixel wide screen set above.
        EXPECT_GT(centre("LeftButton"), 640.0f) << "steering on the right";
        EXPECT_LT(centre("LeftButton"), centre("RightButton")) << "left arrow still left of the right one";
        EXPECT_LT(centre("WheelieButton"), 640.0f) << "wheelie on the left";
    }
}

TEST(WindowShapes, APortraitDesktopWindowLetterboxesAcrossItsWidth) {
    const eng::GameBox tall = eng::gameBoxFor(720, 1280, true);
    EXPECT_EQ(tall.x, 0);
    EXPECT_EQ(tall.width, 720);
    // The box keeps the full width at 4:3: 720 * 3 / 4 = 540. Centring it then leaves (1280 - 540)
    // / 2 = 370 pixels above and below.
    EXPECT_EQ(tall.height, 540);
    EXPECT_EQ(tall.y, (1280 - 540) / 2);
    EXPECT_TRUE(tall.letterboxed(720, 1280));
    const eng::GameBox phone = eng::gameBoxFor(720, 1280, false);
    EXPECT_EQ(phone.height, 1280) << "a phone's portrait screen is asked to be turned, not boxed";
    // The square window is the boundary case: only a window taller than it is wide gets bars, so
    // 600x600 must not.
    for (const Shape wide : {Shape{1280, 720}, Shape{800, 600}, Shape{2560, 1080}, Shape{600, 600}}) {
        const eng::GameBox b = eng::gameBoxFor(wide.width, wide.height, true);
        EXPECT_FALSE(b.letterboxed(wide.width, wide.height)) << wide.width << "x" << wide.height;
    }
}

} // namespace
