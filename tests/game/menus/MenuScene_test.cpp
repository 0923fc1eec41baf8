// The menu scene's data: layout on the phone shapes the game supports, the rate prompt at
// "Canvas/TheAd", and the podium starting on the selected bike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/components/UiRect.h"
#include "engine/core/Device.h"
#include "game/state/StoredKeys.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using menu_test::Menu;
namespace keys = game::keys;

// Edges in reference pixels: x1 and y1 are the low edges plus the size, so a box fits the screen
// when all four lie within 0 to width and 0 to 450.
struct Box {
    float x0, y0, x1, y1;
};

/// Where the element sits on a screen `width` x 450 reference pixels.
Box layout(const eng::GameObject& o, float width) {
    // Works from the outside in: a parent with a UiRect is laid out first by recursion, and its
    // box becomes the frame for this element. Without such a parent the frame is the whole screen.
    const eng::Transform* parent = o.transform().parent();
    const Box p =
        parent && parent->object().get<eng::UiRect>() ? layout(parent->object(), width) : Box{0, 0, width, 450};
    const auto* r = o.get<eng::UiRect>();
    // An object without a UiRect has no size of its own and takes the box of its parent.
    if (!r) return p;
    const float pw = p.x1 - p.x0, ph = p.y1 - p.y0;
    // Zero fills the parent, a negative size is the parent less that much, and a positive one is
    // taken as it stands. In a parent of 800, sizes 0, -40 and 200 give 800, 760 and 200.
    auto side = [](float size, float parent) { return size == 0 ? parent : size < 0 ? parent + size : size; };
    const float w = side(r->size.x, pw);
    const float h = side(r->size.y, ph);
    // The anchor picks a point in the parent and the pivot the point of the element placed on it.
    // With a parent 800 wide, anchor and pivot 0.5, size 200 and no offset, x runs from 400 - 100
    // = 300 to 500.
    const float x = p.x0 + r->anchor.x * pw + r->offset.x - r->pivot.x * w;
    const float y = p.y0 + r->anchor.y * ph + r->offset.y - r->pivot.y * h;
    return Box{x, y, x + w, y + h};
}

// The walk starts at the object itself, so `root` counts as being under itself.
bool under(const eng::GameObject& o, const eng::GameObject* root) {
    for (const eng::Transform* t = &o.transform(); t; t = t->parent())
        if (&t->object() == root) return true;
    return false;
}

/// Every shown button (under `root` when given) fits the screen, is thumb-sized, and
/// overlaps no other shown button; shown labels fit the screen.
void checkLayout(eng::Scene& scene, const char* state, const eng::GameObject* root = nullptr) {
    for (float width : {800.0f, 1000.0f}) { // 16:9 and 20:9
        // Collected anew for each width, since the boxes move with it.
        std::vector<std::pair<std::string, Box>> buttons;
        for (const auto& o : scene.objects()) {
            if (!o->activeInHierarchy() || !o->get<eng::UiRect>() || (root && !under(*o, root))) continue;
            const Box b = layout(*o, width);
            const std::string where = std::string(state) + ", " + o->name() + " at width " + std::to_string(int(width));
            // Only buttons and labels must stay on the screen; other elements may run past its
            // edges.
            if (o->get<eng::Button>() || o->get<eng::Label>()) {
                EXPECT_GE(b.x0, 0.0f) << where;
                EXPECT_GE(b.y0, 0.0f) << where;
                EXPECT_LE(b.x1, width) << where;
                EXPECT_LE(b.y1, 450.0f) << where;
            }
            if (!o->get<eng::Button>()) continue;
            EXPECT_GE(b.x1 - b.x0, 44.0f) << where;
            EXPECT_GE(b.y1 - b.y0, 44.0f) << where;
            // Compares with the buttons found so far, so each pair is checked once and no button
            // meets itself. The comparisons are strict: buttons that merely share an edge pass.
            for (const auto& [other, ob] : buttons)
                EXPECT_FALSE(b.x0 < ob.x1 && ob.x0 < b.x1 && b.y0 < ob.y1 && ob.y0 < b.y1)
                    << where << " overlaps " << other;
            buttons.emplace_back(o->name(), b);
        }
    }
}

// The settings, reward and rate checks are limited to their own box, because the menu's buttons
// behind an open panel are still active and would count as overlaps.
TEST(MenuScene, EveryScreenFitsLandscapePhonesWithThumbSizedButtons) {
    Menu m;
    m.h.run(200); // past the settings hint
    checkLayout(m.scene(), "Endless tab");
    m.tap("TabVS");
    checkLayout(m.scene(), "VS tab");
    m.tap("TabMultiplayer");
    checkLayout(m.scene(), "Multiplayer tab");
    m.tap("SettingsButton");
    checkLayout(m.scene(), "settings", &menu_test::object(m.scene(), "SettingsBox"));
    m.tap("CloseSettings");
    menu_test::object(m.scene(), "RewardPanel").setActive(true); // (the video button is greyed at full lives)
    checkLayout(m.scene(), "reward", &menu_test::object(m.scene(), "RewardBox"));
    // Each panel is hidden again before the next opens, so only one is up at a time.
    menu_test::object(m.scene(), "RewardPanel").setActive(false);
    menu_test::object(m.scene(), "TheAd").setActive(true);
    checkLayout(m.scene(), "rate prompt", &menu_test::object(m.scene(), "RateBox"));
}

// Runs a single frame so that the settings hint is still up, unlike the layout test, which waits
// for it to go.
TEST(MenuScene, TheTitleBadgeSitsClearOfTheTopBar) {
    Menu m;
    m.h.run(1);
    ASSERT_TRUE(menu_test::object(m.scene(), "SettingsHint").activeInHierarchy()) << "checked beside the hint";
    eng::GameObject& canvas = menu_test::object(m.scene(), "Canvas");
    const eng::GameObject& title = menu_test::object(m.scene(), "TitlePlate");
    for (float width : {800.0f, 1000.0f}) {
        const Box t = layout(title, width);
        for (const eng::Transform* child : canvas.transform().children()) {
            const eng::GameObject& o = child->object();
            const auto* r = o.get<eng::UiRect>();
            // Elements with a zero size on either axis fill their parent that way, as a backdrop
            // does, and are left out of the overlap check.
            if (&o == &title || !o.activeInHierarchy() || !r || r->size.x == 0 || r->size.y == 0) continue;
            const Box b = layout(o, width);
            EXPECT_FALSE(t.x0 < b.x1 && b.x0 < t.x1 && t.y0 < b.y1 && b.y0 < t.y1)
                << "title overlaps " << o.name() << " at width " << width;
        }
    }
}

// A counter of 1 with the first-time flag at "no" makes the prompt due on the first frame. Putting
// it off sets the counter to 5; rating sets it to 100000 and opens exactly one address. The
// counters are stored as strings.
TEST(MenuScene, TheRatePromptAtCanvasTheAdShowsWhenDueAndItsButtonsWork) {
    Menu fresh;
    fresh.h.run(1);
    ASSERT_NE(fresh.scene().findIncludingHidden("Canvas/TheAd"), nullptr);
    EXPECT_FALSE(fresh.shown("TheAd")); // first start: counting only

    Menu due([](eng::MemoryStore& s) {
        s.setString(keys::kFirstTimeRater, "no");
        s.setString(keys::kCounterRater, "1");
    });
    due.h.run(1);
    EXPECT_TRUE(due.shown("TheAd"));
    due.tap("RemindLater");
    EXPECT_FALSE(due.shown("TheAd"));
    EXPECT_EQ(due.h.store.getString(keys::kCounterRater), "5");

    Menu rate([](eng::MemoryStore& s) {
        s.setString(keys::kFirstTimeRater, "no");
        s.setString(keys::kCounterRater, "1");
    });
    rate.h.run(1);
    rate.tap("RateIt");
    EXPECT_FALSE(rate.shown("TheAd"));
    EXPECT_EQ(rate.h.store.getString(keys::kCounterRater), "100000");
    // The cast is unchecked and relies on the headless engine using a RecordingUrlOpener.
    EXPECT_EQ(static_cast<eng::RecordingUrlOpener&>(rate.h.engine.urlOpener()).opened.size(), 1u);
}

// The store outlives the engines, so each call of `launch` is a fresh start on the same save. The
// counter goes 3 to 2 to 1 over two launches; the third finds 1, prompts, and leaves it there.
TEST(MenuScene, TheRatePromptCountsLaunchesNotReturnsToTheMenu) {
    eng::MemoryStore save;
    save.setString(keys::kFirstTimeRater, "no");
    save.setString(keys::kCounterRater, "3");
    const auto launch = [&save](int menuReturns) {
        eng::Engine engine(save, 1);
        engine.log().setSink({});
        engine.registerScene(0, "menu", game::buildMenuScene);
        engine.registerScene(7, "a run", [](eng::Scene&) {});
        bool prompted = false;
        for (int visit = 0; visit <= menuReturns; ++visit) {
            engine.loadSceneNow(0);
            engine.frame(1.0f / 60.0f);
            eng::GameObject* prompt = engine.scene()->findIncludingHidden("Canvas/TheAd");
            // Must be read before scene 7 replaces the menu. The results are joined over the
            // visits, so one showing during the launch is enough.
            prompted = prompted || (prompt && prompt->activeInHierarchy());
            engine.loadSceneNow(7);
            engine.frame(1.0f / 60.0f);
        }
        return prompted;
    };
    EXPECT_FALSE(launch(12));
    EXPECT_EQ(save.getString(keys::kCounterRater), "2") << "twelve returns to the menu are one launch";
    EXPECT_FALSE(launch(4));
    EXPECT_EQ(save.getString(keys::kCounterRater), "1");
    EXPECT_TRUE(launch(0)) << "due on the third launch";
    EXPECT_TRUE(launch(6)) << "and once in each launch after, until answered";
    EXPECT_EQ(save.getString(keys::kCounterRater), "1");
}

// A stored selection counts only when it is in the table and Begin is set: 9 and -1 fall back to
// bike 1, as does 0 with Begin at 0. With Begin at 2 the same 0 is honoured.
TEST(MenuScene, ThePodiumStartsOnTheSelectedBike) {
    struct Case {
        int begin, select, shown;
    };
    const Case cases[] = {{0, 0, 1}, {2, 6, 6}, {2, 0, 0}, {2, 9, 1}, {2, -1, 1}};
    for (const Case& c : cases) {
        Menu m([&](eng::MemoryStore& s) {
            s.setInt(keys::kBegin, c.begin);
            s.setInt(keys::kSelect, c.select);
        });
        m.h.run(1);
        for (int b = 0; b < 8; ++b) {
            const auto p = menu_test::object(m.scene(), "Bike" + std::to_string(b)).transform().localPosition();
            // Exactly one bike may stand above y = 0; the others wait below the podium.
            EXPECT_EQ(p.y > 0.0f, b == c.shown) << "bike " << b << " with select " << c.select;
        }
        EXPECT_EQ(m.text("PriceText"), std::string(c.shown == 1 ? "FREE" : c.shown == 6 ? "13000" : "25000"));
    }
}

} // namespace
