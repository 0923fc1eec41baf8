// The road workshop and the ride on its roads on a phone held sideways (844 x 390 CSS pixels
// at device scale 3) and on the desktop: every control is on screen, apart from the others
// and from the "Road Type" panel, and at least 48 x 48 CSS pixels on the phone, measured
// from the interface's own rectangles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ImmediateGui.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/UiLayout.h"
#include "game/roads/GUITest.h"
#include "game/scenes/SceneTable.h"

namespace {

// Starts a scene with a small stored road network, lays out its interface and looks up the named
// buttons in it. Launch sets up the engine, and expectThumbSizedApart repeats the checks for each
// screen in kScreens, working in device pixels and dividing by this scale only for the thumb size.
// The tests differ in the scene, the button names and whether the road type panel has to be kept
// clear.
constexpr float kDeviceScale = 3.0f;
// Device pixels: 844 * 3 = 2532 by 390 * 3 = 1170.
const eng::Screen kPhone{844 * 3, 390 * 3};
const eng::Screen kScreens[] = {kPhone, {1280, 720}, {1600, 720}};

// The store is declared before the engine because members are initialised in order and the engine
// is constructed from it. The rows are stored and the scenes registered before the load, so the
// scene starts with a network already there.
struct Launch {
    eng::MemoryStore store;
    eng::Engine engine{store, 1};
    eng::RecordingGui gui;
    Launch(int scene, eng::Screen screen) {
        engine.log().setSink({});
        engine.setGui(&gui);
        engine.screen() = screen;
        EXPECT_TRUE(store.setRows("road_network", {"node 0 0 0", "node 0 0 40", "road 0 0 1"}));
        game::registerGameScenes(engine);
        engine.loadSceneNow(scene);
        engine.frame(1.0f / 60.0f);
        engine.frame(1.0f / 60.0f);
    }
};

// Strict comparisons, so boxes that share an edge do not overlap; unlike a tolerance, any real
// intrusion counts.
bool overlap(const eng::UiBox& a, const eng::UiBox& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

void expectThumbSizedApart(int scene, const std::vector<std::string>& names, bool panel) {
    for (const eng::Screen screen : kScreens) {
        Launch l(scene, screen);
        const eng::UiLayout layout = eng::UiLayout::build(*l.engine.scene(), screen);
        const std::string at = std::to_string(screen.width) + "x" + std::to_string(screen.height) + ": ";
        std::vector<eng::UiBox> boxes;
        for (const std::string& name : names) {
            const eng::UiBox* box = nullptr;
            // An element with the right name but no button is passed over. The search does not
            // stop at a match, so with duplicate names the last one is measured.
            for (const eng::UiElement& e : layout.elements())
                if (e.object->name() == name && e.button) box = &e.box;
            // Returns from this helper at once, which skips the remaining screens and also keeps
            // boxes in step with names for the panel check.
            ASSERT_NE(box, nullptr) << at << name;
            EXPECT_GE(box->x, 0.0f) << at << name;
            EXPECT_LE(box->x + box->w, float(screen.width) + 0.5f) << at << name;
            EXPECT_LE(box->y + box->h, float(screen.height) + 0.5f) << at << name;
            // The phone is recognised by its width alone, which no other entry of kScreens shares.
            // 48 CSS pixels are 144 device pixels here.
            if (screen.width == kPhone.width) {
                EXPECT_GE(box->w / kDeviceScale, 48.0f) << at << name;
                EXPECT_GE(box->h / kDeviceScale, 48.0f) << at << name;
            }
            // Compared with the earlier boxes before it is added itself, so each pair is tested
            // once.
            for (const eng::UiBox& other : boxes) EXPECT_FALSE(overlap(*box, other)) << at << name;
            boxes.push_back(*box);
        }
        if (!panel) continue;
        const auto p = game::roads::GUITest::layoutFor(screen.width, screen.height).panel;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            EXPECT_FALSE(overlap(boxes[i], {p.x, p.y, p.width, p.height})) << at << names[i] << " under the panel";
    }
}

TEST(WorkshopLayout, TheWorkshopsButtonsAreThumbSizedAndApart) {
    expectThumbSizedApart(game::kRoadWorkshopScene, {"MenuButton", "RideButton", "UndoButton", "ClearButton"}, true);
}

TEST(WorkshopLayout, TheRidesButtonsAreThumbSizedAndApart) {
    expectThumbSizedApart(game::kRoadRideScene,
                          {"WorkshopButton", "LeftButton", "RightButton", "WheelieButton", "ControlsButton"}, false);
}

TEST(WorkshopLayout, TheMenusRoadsButtonIsThumbSized) {
    expectThumbSizedApart(game::kMenuScene, {"WorkshopButton"}, false);
}

} // namespace
