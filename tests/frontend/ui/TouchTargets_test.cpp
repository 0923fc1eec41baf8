// Every control the interface draws takes a fingertip: at a phone's 844 x 390 and 390 x 844
// points (device scale 3), a press anywhere in the 48-point square centred on a button goes
// to that button (upright, the "turn your device" card covers every button). Measured from
// the interface's own layout, on every scene's first screen, on the screens one tap on the
// menu opens, and on a run's pause, tutorial and game-over panels.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/components/Button.h"
#include "engine/components/Image.h"
#include "engine/core/Engine.h"
#include "engine/core/ImmediateGui.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/UiLayout.h"
#include "game/scenes/SceneTable.h"
#include "game/state/StoredKeys.h"

namespace {

constexpr float kPointsPerCss = 3.0f;
const eng::Screen kPhones[] = {{2532, 1170, kPointsPerCss}, {1170, 2532, kPointsPerCss}};

struct Launch {
    eng::MemoryStore store;
    eng::Engine engine{store, 1};
    eng::RecordingGui gui;
    Launch(int scene, eng::Screen screen) {
        engine.log().setSink({});
        engine.setGui(&gui);
        engine.screen() = screen;
        store.setInt(game::keys::kBegin1, 1);
        game::registerGameScenes(engine);
        engine.loadSceneNow(scene);
        frames(2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0f / 60.0f);
    }
    eng::UiLayout layout() { return eng::UiLayout::build(*engine.scene(), engine.screen()); }
    void show(const char* name) {
        if (eng::GameObject* o = engine.scene()->findIncludingHidden(name)) o->setActive(true);
    }
    void hide(const char* name) {
        if (eng::GameObject* o = engine.scene()->findIncludingHidden(name)) o->setActive(false);
    }
};

/// True when `o` is `owner` or inside it (an icon or caption of the button).
bool partOf(const eng::GameObject* o, const eng::GameObject* owner) {
    for (const eng::Transform* t = &o->transform(); t; t = t->parent())
        if (&t->object() == owner) return true;
    return false;
}

/// The accepting buttons a player sees: those whose centre no button or opaque panel in
/// front of them covers.
std::vector<const eng::UiElement*> shownButtons(const eng::UiLayout& layout) {
    std::vector<const eng::UiElement*> found;
    const auto& all = layout.elements();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const eng::UiElement& e = all[i];
        if (!e.button || !e.button->accepting()) continue;
        bool covered = false;
        for (std::size_t j = i + 1; j < all.size() && !covered; ++j) {
            const eng::UiElement& f = all[j];
            const bool solid = f.button || (f.image && f.image->color.a >= 0.05f);
            covered = solid && !partOf(f.object, e.object) && f.box.contains(e.box.center());
        }
        if (!covered) found.push_back(&e);
    }
    return found;
}

std::string sizeOf(const eng::UiBox& b, float ppp) {
    return std::to_string(int(std::lround(b.w / ppp))) + "x" + std::to_string(int(std::lround(b.h / ppp)));
}

/// One line per shown button some point of whose 48-point square goes elsewhere.
std::vector<std::string> smallTargets(const eng::UiLayout& layout, eng::Screen screen, const std::string& where) {
    std::vector<std::string> faults;
    const float ppp = screen.pixelsPerPoint, half = eng::kMinTouchPoints * ppp * 0.5f - 0.5f;
    constexpr int kSteps = 8;
    for (const eng::UiElement* e : shownButtons(layout)) {
        const eng::Vec2 c = e->box.center();
        int missed = 0, tried = 0;
        std::string takenBy;
        for (int i = 0; i <= kSteps; ++i) {
            for (int j = 0; j <= kSteps; ++j) {
                const eng::Vec2 p{c.x - half + 2 * half * float(i) / kSteps, c.y - half + 2 * half * float(j) / kSteps};
                if (p.x < 0 || p.y < 0 || p.x >= float(screen.width) || p.y >= float(screen.height)) continue;
                ++tried;
                const eng::Button* b = layout.buttonAt(p);
                if (b == e->button) continue;
                ++missed;
                if (b && takenBy.empty()) takenBy = b->object().name();
            }
        }
        if (missed > 0)
            faults.push_back(where + " " + e->object->name() + " (" + sizeOf(e->box, ppp) +
                             " pt): " + std::to_string(missed) + " of " + std::to_string(tried) + " points go " +
                             (takenBy.empty() ? "nowhere" : "to " + takenBy));
    }
    return faults;
}

std::string screenName(eng::Screen s) {
    return std::to_string(int(s.width / s.pixelsPerPoint)) + "x" + std::to_string(int(s.height / s.pixelsPerPoint));
}

void expectNone(const std::vector<std::string>& faults) {
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

TEST(TouchTargets, TheMenuAndWhatOneTapOnItOpens) {
    for (const eng::Screen screen : kPhones) {
        const std::string at = screenName(screen) + " menu";
        Launch first(game::kMenuScene, screen);
        const eng::UiLayout start = first.layout();
        expectNone(smallTargets(start, screen, at));
        std::vector<std::string> names;
        for (const eng::UiElement* e : shownButtons(start)) names.push_back(e->object->name());
        // Held upright the game shows only its "turn your device" card, which has no button.
        if (screen.width > screen.height) EXPECT_GE(names.size(), 5u) << at;
        else EXPECT_TRUE(names.empty()) << at;
        std::set<std::string> seen;
        for (const std::string& name : names) {
            if (!seen.insert(name).second) continue;
            Launch l(game::kMenuScene, screen);
            eng::GameObject* o = l.engine.scene()->find(name);
            ASSERT_NE(o, nullptr) << name;
            o->get<eng::Button>()->tap();
            l.frames(40); // panels slide in; a scene loads
            if (l.engine.quitRequested() || !l.engine.scene()) continue;
            expectNone(smallTargets(l.layout(), screen, at + " after " + name));
        }
    }
}

TEST(TouchTargets, EveryScenesFirstScreenAndARunsPanels) {
    const int scenes[] = {game::kFirstLevelScene, game::kEndlessScene, game::kEndlessNightScene, game::kArenaScene,
                          game::kRoadWorkshopScene};
    for (const eng::Screen screen : kPhones) {
        for (int scene : scenes) {
            const std::string at = screenName(screen) + " scene " + std::to_string(scene);
            Launch l(scene, screen);
            expectNone(smallTargets(l.layout(), screen, at));
            for (const char* panel : {"Tutorial", "PausePanel", "GameOverPanel"}) {
                Launch p(scene, screen);
                if (!p.engine.scene()->findIncludingHidden(panel)) continue;
                p.show(panel);
                if (std::string(panel) == "GameOverPanel") // the crash hides the run's HUD
                    for (const char* hud : {"OnScreenHud", "SteerButtons", "PauseUi"}) p.hide(hud);
                p.frames(60);
                expectNone(smallTargets(p.layout(), screen, at + " " + panel));
            }
        }
    }
}

} // namespace
