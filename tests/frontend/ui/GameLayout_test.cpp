// The game's screens laid out at 4:3, 16:9, 20:9 and a small 800 x 360 phone: the menu's
// panels and the run's panels stay on screen and clear of one another, and a portrait
// screen is asked to be turned.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ImmediateGui.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/UiLayout.h"
#include "game/scenes/SceneTable.h"
#include "game/state/StoredKeys.h"

namespace {

// Three widths share a height of 720, and the phone is half as tall. Both landscape tests loop
// over these, start the real scene afresh at each size, build a UiLayout from it and pass that
// with a list of object names to expectApartOnScreen.
const eng::Screen kScreens[] = {{960, 720}, {1280, 720}, {1600, 720}, {800, 360}};

// Starts the game in one scene at one screen size. The store is declared before the engine because
// the engine is built from it, and members are constructed in declaration order.
struct Launch {
    eng::MemoryStore store;
    eng::Engine engine{store, 1};
    eng::RecordingGui gui;
    explicit Launch(int scene, eng::Screen screen) {
        engine.log().setSink({});
        engine.setGui(&gui);
        engine.screen() = screen;
        store.setInt(game::keys::kBegin1, 1);
        game::registerGameScenes(engine);
        engine.loadSceneNow(scene);
        engine.frame(1.0f / 60.0f);
        engine.frame(1.0f / 60.0f);
    }
    /// Shows the named objects (panels that wait for their moment).
    void show(std::initializer_list<const char*> names) {
        // Each name must exist in the scene, since the result is used unchecked. Build a new
        // layout afterwards; boxes already measured stay as they were.
        for (const char* n : names) engine.scene()->findIncludingHidden(n)->setActive(true);
    }
};

// Gives the first element with that name, or null when the layout has none. The pointer leads into
// the layout's own elements, so the layout must outlive it.
const eng::UiBox* boxOf(const eng::UiLayout& layout, const std::string& name) {
    for (const eng::UiElement& e : layout.elements())
        if (e.object->name() == name) return &e.box;
    return nullptr;
}

// The comparisons are strict, so boxes that only share an edge are apart: with a from x 0 to 100
// and b starting at 100, b.x < a.x + a.w is 100 < 100, which is false.
bool overlap(const eng::UiBox& a, const eng::UiBox& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

/// Every named element is on screen and none overlaps another.
void expectApartOnScreen(const eng::UiLayout& layout, eng::Screen screen, const std::vector<std::string>& names) {
    const std::string at = std::to_string(screen.width) + "x" + std::to_string(screen.height) + ": ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        const eng::UiBox* a = boxOf(layout, names[i]);
        // A missing element ends this helper but not the calling test, which goes on to its next
        // check.
        ASSERT_NE(a, nullptr) << at << names[i];
        EXPECT_GE(a->x, 0.0f) << at << names[i];
        EXPECT_GE(a->y, 0.0f) << at << names[i];
        EXPECT_LE(a->x + a->w, float(screen.width) + 0.5f) << at << names[i];
        EXPECT_LE(a->y + a->h, float(screen.height) + 0.5f) << at << names[i];
        // Starting at i + 1 compares each pair once: the menu's nine names make 36 pairs. A list
        // of one name is only checked for being on screen.
        for (std::size_t j = i + 1; j < names.size(); ++j)
            EXPECT_FALSE(overlap(*a, *boxOf(layout, names[j]))) << at << names[i] << " overlaps " << names[j];
    }
}

TEST(GameLayout, TheMenusPanelsFitApartAtEveryLandscapeShape) {
    for (const eng::Screen screen : kScreens) {
        Launch l(game::kMenuScene, screen);
        const eng::UiLayout layout = eng::UiLayout::build(*l.engine.scene(), screen);
        expectApartOnScreen(layout, screen,
                            {"StartPanel", "ShopPanel", "SettingsButton", "TitlePlate", "PursePanel", "LivesPanel",
                             "BuyLife", "WatchVideo", "WorkshopButton"});
        l.show({"AdHint"});
        const eng::UiLayout hinted = eng::UiLayout::build(*l.engine.scene(), screen);
        expectApartOnScreen(hinted, screen, {"AdHint", "StartPanel", "WatchVideo", "TitlePlate"});
    }
}

TEST(GameLayout, TheRunsPanelsFitAtEveryLandscapeShape) {
    for (const eng::Screen screen : kScreens) {
        for (int scene : {game::kEndlessScene, game::kEndlessNightScene}) {
            Launch l(scene, screen);
            const eng::UiLayout riding = eng::UiLayout::build(*l.engine.scene(), screen);
            expectApartOnScreen(riding, screen,
                                {"DistanceLabel", "CoinLabel", "LeftButton", "RightButton", "WheelieButton",
                                 "ControlsButton", "RewindButton"});
            l.show({"Tutorial"});
            // Listed alone because the box only has to fit the screen; it may lie over the run's
            // controls.
            expectApartOnScreen(eng::UiLayout::build(*l.engine.scene(), screen), screen, {"TutorialBox"});
            l.show({"GameOverPanel", "TipsCard"});
            l.engine.scene()->findIncludingHidden("Tutorial")->setActive(false);
            // 90 frames of 1/60 s are 1.5 s of play; measuring sooner could catch the panel
            // part-way.
            for (int i = 0; i < 90; ++i) l.engine.frame(1.0f / 60.0f); // the panel slides in
            const eng::UiLayout over = eng::UiLayout::build(*l.engine.scene(), screen);
            expectApartOnScreen(over, screen, {"GameOverPanel"});
            expectApartOnScreen(over, screen, {"TipsCard"});
        }
    }
}

TEST(GameLayout, APortraitScreenIsAskedToBeTurned) {
    for (const eng::Screen screen : {eng::Screen{720, 1280}, eng::Screen{1280, 720}}) {
        for (int scene : {game::kMenuScene, game::kEndlessScene}) {
            Launch l(scene, screen);
            const bool portrait = screen.height > screen.width;
            // Checked both ways: 1280 > 720 expects the card, 720 > 1280 expects none. The
            // hidden-inclusive search is needed for the second case.
            EXPECT_EQ(l.engine.scene()->findIncludingHidden("TurnDevice")->activeInHierarchy(), portrait)
                << scene << " " << screen.width << "x" << screen.height;
        }
    }
}

} // namespace
