// The accessibility settings: off on a new save, stepped by the settings' toggles, kept in
// the save across launches, read safely when the stored value is out of range, and applied
// to the engine at every scene load; reduced motion holds sliding panels and spinning
// pickups still.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/components/UiRect.h"
#include "engine/core/Engine.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "game/menus/AccessibilitySettings.h"
#include "game/interface/SlideIn.h"
#include "game/cosmetics/TheRot.h"
#include "game/scenes/SceneTable.h"
#include "game/state/StoredKeys.h"

namespace {

// Drives the accessibility settings from three sides: read straight from a store, changed through
// the toggles of a loaded menu scene, and seen in how objects move. The store is what the steps
// share: integers go in under its keys, written by the test or by way of the toggles, and the
// results are read back from storedInterfaceSettings or from the engine. The engine tests call
// registerGameScenes before loadSceneNow, and the stored settings reach the engine only with that
// load.
TEST(Accessibility, OffOnANewSaveAndOutOfRangeValuesReadAsOff) {
    eng::MemoryStore store;
    const eng::InterfaceSettings fresh = game::storedInterfaceSettings(store);
    EXPECT_EQ(fresh.textScale, 1.0f);
    EXPECT_FALSE(fresh.leftHanded);
    EXPECT_FALSE(fresh.reducedMotion);
    // None of these is a value in normal use: 7 is past the text steps 1 and 2 checked below,
    // while 3 and -1 are non-zero and must still read as false. Treating every non-zero flag as on
    // would fail here.
    store.setInt(game::keys::kTextSize, 7);
    store.setInt(game::keys::kLeftHanded, 3);
    store.setInt(game::keys::kReducedMotion, -1);
    const eng::InterfaceSettings odd = game::storedInterfaceSettings(store);
    EXPECT_EQ(odd.textScale, 1.0f);
    EXPECT_FALSE(odd.leftHanded);
    EXPECT_FALSE(odd.reducedMotion);
    EXPECT_EQ(game::textScaleFor(1), 1.25f);
    EXPECT_EQ(game::textScaleFor(2), 1.5f);
}

TEST(Accessibility, TheTogglesAreKeptAcrossLaunchesAndAppliedAtLoad) {
    const auto dir = std::filesystem::temp_directory_path() / ("nitro_access_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto path = dir / "save.db";
    {
        auto opened = eng::SqliteStore::open(path);
        ASSERT_TRUE(opened.store);
        // The engine holds on to the store it is given, so it is declared after the store and
        // destroyed before it.
        eng::Engine engine(*opened.store);
        engine.log().setSink({});
        game::registerGameScenes(engine);
        ASSERT_TRUE(engine.loadSceneNow(game::kMenuScene));
        game::AccessibilityToggles* toggles = nullptr;
        for (game::AccessibilityToggles* t : engine.scene()->all<game::AccessibilityToggles>()) toggles = t;
        ASSERT_NE(toggles, nullptr) << "the settings' accessibility dialog";
        // Each call moves one step, so two calls from the default 1.0 pass 1.25 and end at 1.5.
        toggles->NextTextSize();
        toggles->NextTextSize();
        toggles->ToggleLeftHanded();
        toggles->ToggleReducedMotion();
        EXPECT_EQ(engine.interfaceSettings().textScale, 1.5f) << "applied at once";
        EXPECT_TRUE(engine.interfaceSettings().leftHanded);
        // Flushed before the block closes the store, as the second block opens the same file and
        // must find the three changes there.
        opened.store->flush();
    }
    {
        auto opened = eng::SqliteStore::open(path);
        ASSERT_TRUE(opened.store);
        eng::Engine engine(*opened.store);
        engine.log().setSink({});
        game::registerGameScenes(engine);
        EXPECT_FALSE(engine.interfaceSettings().leftHanded) << "nothing before a scene loads";
        // Loads a different scene from the one with the dialog, which shows that applying the
        // settings does not depend on the menu.
        ASSERT_TRUE(engine.loadSceneNow(game::kEndlessScene));
        EXPECT_EQ(engine.interfaceSettings().textScale, 1.5f);
        EXPECT_TRUE(engine.interfaceSettings().leftHanded);
        EXPECT_TRUE(engine.interfaceSettings().reducedMotion);
    }
    std::filesystem::remove_all(dir);
}

TEST(Accessibility, ReducedMotionHoldsSlidingPanelsAndSpinningPickupsStill) {
    for (const bool reduced : {false, true}) {
        eng::MemoryStore store;
        store.setInt(game::keys::kReducedMotion, reduced ? 1 : 0);
        eng::Engine engine(store);
        engine.log().setSink({});
        game::registerGameScenes(engine);
        ASSERT_TRUE(engine.loadSceneNow(game::kEndlessScene));
        eng::Scene& scene = *engine.scene();
        eng::GameObject& panel = scene.create("Panel");
        auto& rect = panel.add<eng::UiRect>();
        // The panel's resting place is zero, so an x of exactly 0 further down means that it has
        // arrived.
        rect.offset = {0.0f, 0.0f};
        auto& slide = scene.create("Slider").add<game::SlideIn>();
        slide.target = &panel;
        slide.from = {300.0f, 0.0f};
        slide.duration = 1.0f;
        eng::GameObject& spinner = scene.create("Spinner");
        auto& turn = spinner.add<game::TheRot>();
        turn.yspeed = 90.0f;
        turn.speed = 1.0f;
        // Six frames of 1/60 s make 0.1 s, a tenth of the slide's one second. Without reduced
        // motion the panel is therefore still on its way from 300 and its x is not 0.
        for (int i = 0; i < 6; ++i) engine.frame(1.0f / 60.0f);
        const bool spun = spinner.transform().rotation() != eng::Quat(1.0f, 0.0f, 0.0f, 0.0f);
        EXPECT_EQ(rect.offset.x == 0.0f, reduced) << "in place at once only with reduced motion";
        EXPECT_EQ(spun, !reduced);
    }
}

} // namespace
