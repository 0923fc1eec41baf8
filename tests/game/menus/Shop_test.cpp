// The bike shop in the menu scene: labels by bike and ownership, buying, selecting, the
// carousel and the hidden coin adder.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/components/Animator.h"
#include "engine/components/Slider.h"
#include "engine/components/Image.h"
#include "engine/components/Label.h"
#include "game/interface/Widgets.h"
#include "game/menus/Shop.h"
#include "game/state/StoredKeys.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using menu_test::Menu;
namespace keys = game::keys;

/// The menu after its first frame, with the shop showing `bike`.
struct ShopWorld : Menu {
    // Refers to the component inside the loaded scene, so it is valid only while that scene stays
    // loaded.
    game::Shop& shop;
    explicit ShopWorld(int bike = 1, const std::function<void(eng::MemoryStore&)>& prepare = {})
        : Menu(prepare), shop(behaviour<game::Shop>()) {
        h.run(1);
        // Set after the first frame, which puts the podium on the selected bike; the second frame
        // then refreshes the labels for the bike asked for.
        shop.TheObject = bike;
        h.run(1);
    }
    int coins() { return h.store.getInt(keys::kTotalCoins); }
    std::uint32_t buySounds() { return menu_test::object(scene(), "BuySound").get<eng::AudioSource>()->playSerial(); }
};

// Runs all 48 combinations of 8 bikes, 3 stored values and 2 selection states. Only a stored 1
// means bought, so 2 is treated like 0, and bike 1 is owned without any key.
TEST(Shop, EveryLabelByBikeAndOwnership) {
    struct Row {
        int bike;
        const char* price;
        float speed;
        const char* rewind;
    };
    // The shop's table as the game shows it.
    const Row rows[] = {{0, "25000", 130, "REWIND X6"}, {1, "FREE", 70, "REWIND X1"},  {2, "1500", 80, "REWIND X1"},
                        {3, "4500", 90, "REWIND X2"},   {4, "7300", 95, "REWIND X3"},  {5, "8000", 100, "REWIND X3"},
                        {6, "13000", 105, "REWIND X4"}, {7, "20000", 110, "REWIND X5"}};
    for (const Row& r : rows) {
        for (int bought : {0, 1, 2}) {
            for (bool selected : {false, true}) {
                SCOPED_TRACE("bike " + std::to_string(r.bike) + " bought " + std::to_string(bought) +
                             (selected ? " selected" : ""));
                ShopWorld w(r.bike, [&](eng::MemoryStore& s) {
                    // With Begin set, the stored selection is kept instead of falling back to bike
                    // 1.
                    s.setInt(keys::kBegin, 2);
                    s.setInt(keys::kTotalCoins, 4321);
                    // Adding 3 modulo 8 always names a different bike, for example 6 gives 9 % 8 =
                    // 1, so the shown bike is then surely not the selected one.
                    s.setInt(keys::kSelect, selected ? r.bike : (r.bike + 3) % 8);
                    if (r.bike != 1) s.setInt(keys::kBought(r.bike), bought);
                });
                const bool owned = r.bike == 1 || bought == 1;
                EXPECT_EQ(w.text("CoinsText"), "4321");
                EXPECT_EQ(w.text("PriceText"), r.price);
                EXPECT_EQ(w.text("RewindText"), r.rewind);
                EXPECT_FLOAT_EQ(menu_test::object(w.scene(), "SpeedBar").get<eng::Slider>()->value, r.speed);
                EXPECT_EQ(w.text("BuyButton"), r.bike == 1 ? "OWNED" : (owned ? "BOUGHT" : "BUY"));
                EXPECT_EQ(w.shown("SelectButton"), owned);
                // The label is read even when the button is hidden, so its text must be right for
                // bikes not owned too.
                EXPECT_EQ(w.text("SelectButton"), selected ? "SELECTED" : "SELECT");
            }
        }
    }
}

// Index 8 is the first one past the table. The coins label still follows the store, but the price
// keeps its last text, and neither button may buy or select anything.
TEST(Shop, ABikeOutsideTheTableOnlyRefreshesThePurse) {
    ShopWorld w(1);
    const std::string price = w.text("PriceText");
    w.shop.TheObject = 8;
    w.h.store.setInt(keys::kTotalCoins, 99);
    w.h.run(1);
    EXPECT_EQ(w.text("CoinsText"), "99");
    EXPECT_EQ(w.text("PriceText"), price);
    w.tap("BuyButton");
    w.tap("SelectButton");
    EXPECT_EQ(w.coins(), 99);
    EXPECT_EQ(w.h.store.getInt(keys::kSelect), 1);
}

// The price is inclusive: 1500 coins buy bike 2 and leave 0, while 1499 buy nothing. Bike 7 covers
// a purse with money left over, 50000 - 20000 = 30000.
TEST(Shop, PurchasesAtExactAndShortPrices) {
    struct Case {
        int bike;
        int coins;
        bool buys;
    };
    const Case cases[] = {{2, 1500, true},   {2, 1499, false}, {4, 7300, true},   {4, 7299, false}, {6, 13000, true},
                          {6, 12999, false}, {0, 25000, true}, {0, 24999, false}, {7, 50000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("bike " + std::to_string(c.bike) + " with " + std::to_string(c.coins));
        ShopWorld w(c.bike, [&](eng::MemoryStore& s) { s.setInt(keys::kTotalCoins, c.coins); });
        // Clicks are compared with a count taken beforehand, so sounds from loading do not matter.
        const auto clicksBefore = menu_test::clicks(w.scene());
        w.tap("BuyButton");
        const int price = game::kBikes[static_cast<std::size_t>(c.bike)].price;
        EXPECT_EQ(w.h.store.getInt(keys::kBought(c.bike)), c.buys ? 1 : 0);
        EXPECT_EQ(w.coins(), c.buys ? c.coins - price : c.coins);
        EXPECT_EQ(w.buySounds(), c.buys ? 1u : 0u);
        EXPECT_EQ(menu_test::clicks(w.scene()), clicksBefore); // buying plays no click
        EXPECT_EQ(w.h.store.getInt(keys::kSelect), 1);         // nor selects
        // The purchase changes the store at once, but the labels and the select button follow in
        // the next frame.
        w.h.run(1);
        EXPECT_EQ(w.text("BuyButton"), c.buys ? "BOUGHT" : "BUY");
        EXPECT_EQ(w.shown("SelectButton"), c.buys);
    }
}

// 100000 coins cover every price in the table, so a purchase that does not happen can only be due
// to ownership.
TEST(Shop, BuyingAnOwnedOrTheFreeBikeChangesNothing) {
    ShopWorld w(3, [](eng::MemoryStore& s) {
        s.setInt(keys::kTotalCoins, 100000);
        s.setInt(keys::kBought(3), 1);
    });
    w.tap("BuyButton");
    EXPECT_EQ(w.coins(), 100000);
    EXPECT_EQ(w.buySounds(), 0u);
    w.shop.TheObject = 1;
    w.tap("BuyButton");
    EXPECT_EQ(w.coins(), 100000);
    EXPECT_EQ(w.buySounds(), 0u);
}

// The click comes first and does not depend on the outcome. Selecting a bike that is not owned
// leaves the default 1, and a stored 2 is again not ownership, as the second case for bike 0
// shows.
TEST(Shop, SelectingNeedsOwnershipAndAlwaysClicks) {
    struct Case {
        int bike;
        int bought;
        int selectAfter;
    };
    const Case cases[] = {{5, 0, 1}, {5, 1, 5}, {0, 1, 0}, {0, 2, 1}, {1, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("bike " + std::to_string(c.bike) + " bought " + std::to_string(c.bought));
        ShopWorld w(c.bike, [&](eng::MemoryStore& s) {
            if (c.bike != 1) s.setInt(keys::kBought(c.bike), c.bought);
        });
        // The select button is hidden for bikes not owned: call the operation as a click would.
        const auto before = menu_test::clicks(w.scene());
        w.shop.SelectBtn();
        EXPECT_EQ(menu_test::clicks(w.scene()), before + 1);
        EXPECT_EQ(w.h.store.getInt(keys::kSelect), c.selectAfter);
    }
    // Bike 1 is selectable from any store state, also after another bike was chosen.
    ShopWorld w(1, [](eng::MemoryStore& s) {
        s.setInt(keys::kBegin, 2);
        s.setInt(keys::kSelect, 6);
    });
    EXPECT_TRUE(w.shown("SelectButton"));
    EXPECT_EQ(w.text("SelectButton"), "SELECT");
    w.tap("SelectButton");
    EXPECT_EQ(w.h.store.getInt(keys::kSelect), 1);
    w.h.run(1);
    EXPECT_EQ(w.text("SelectButton"), "SELECTED");
}

// A trigger is named by the current bike followed by 0, and the flags by bike number, except that
// bike 0 uses "8". Leaving bike 0 therefore clears "8" and sets "1", and leaving bike 7 sets "8"
// and wraps to 0.
TEST(Shop, TheCarouselTable) {
    struct Row {
        int before;
        const char* trigger;
        const char* off;
        const char* on;
        int after;
    };
    const Row rows[] = {{0, "00", "8", "1", 1}, {1, "10", "1", "2", 2}, {2, "20", "2", "3", 3}, {3, "30", "3", "4", 4},
                        {4, "40", "4", "5", 5}, {5, "50", "5", "6", 6}, {6, "60", "6", "7", 7}, {7, "70", "7", "8", 0}};
    // One world serves all the rows, so each step starts where the one before it ended and the
    // order of the rows matters.
    ShopWorld w(0);
    eng::Animator& anim = *menu_test::object(w.scene(), "Shop").get<eng::Animator>();
    // Makes sure that the animator checked below is the very one the shop drives.
    ASSERT_EQ(w.shop.anim.get(), &anim);
    for (const Row& r : rows) {
        ASSERT_EQ(w.shop.TheObject, r.before);
        const auto before = menu_test::clicks(w.scene());
        w.tap("ShopRight");
        EXPECT_EQ(menu_test::clicks(w.scene()), before + 1);
        // Checked before a frame runs, because the carousel uses up the trigger in the next one.
        EXPECT_TRUE(anim.triggerPending(r.trigger)) << r.trigger;
        EXPECT_FALSE(anim.getBool(r.off)) << r.off;
        EXPECT_TRUE(anim.getBool(r.on)) << r.on;
        EXPECT_EQ(w.shop.TheObject, r.after);
        w.h.run(1);
        EXPECT_FALSE(anim.triggerPending(r.trigger)) << "the carousel took " << r.trigger;
        EXPECT_EQ(anim.state(), "bike" + std::to_string(r.after));
    }
    EXPECT_EQ(w.shop.TheObject, 0); // eight steps: back to the start

    // A bike index outside the table: the click, and nothing else.
    w.shop.TheObject = -1;
    const auto before = menu_test::clicks(w.scene());
    // Called directly, so the result does not depend on whether the arrow button reacts in this
    // state.
    w.shop.Next();
    EXPECT_EQ(menu_test::clicks(w.scene()), before + 1);
    EXPECT_EQ(w.shop.TheObject, -1);
}

// Positions are sampled mid-slide after 20 frames, where the sign of x tells the side each bike is
// on, and again after 60, when the new bike stands in the centre and the old one is far below.
TEST(Shop, TheRightArrowSlidesTheNextBikeInAndTheLeftOneThePrevious) {
    ShopWorld w(3, [](eng::MemoryStore& s) {
        s.setInt(keys::kBegin, 2);
        s.setInt(keys::kSelect, 3); // the podium starts on the selected bike
    });
    auto& scene = w.scene();
    // Returns the whole local position, not only z; the checks use x for the slide and y for
    // whether the bike is in sight.
    auto z = [&](const char* bike) { return menu_test::object(scene, bike).transform().localPosition(); };
    EXPECT_NEAR(z("Bike3").x, 0.0f, 1e-4f);
    EXPECT_LT(z("Bike4").y, -10.0f); // waiting out of sight
    w.tap("ShopRight");
    w.h.run(20); // a third of a second: both on the move, 4 in from the right, 3 out to the left
    EXPECT_LT(z("Bike3").x, -0.5f);
    EXPECT_GT(z("Bike4").x, 0.5f);
    EXPECT_GT(z("Bike4").y, 0.0f);
    w.h.run(40);
    EXPECT_NEAR(z("Bike4").x, 0.0f, 1e-4f);
    EXPECT_LT(z("Bike3").y, -10.0f);
    EXPECT_EQ(w.shop.TheObject, 4);

    w.tap("ShopLeft"); // back to 3: in from the left, 4 out to the right
    w.h.run(20);
    EXPECT_EQ(w.shop.TheObject, 3);
    EXPECT_GT(z("Bike4").x, 0.5f);
    EXPECT_LT(z("Bike3").x, -0.5f);
    EXPECT_GT(z("Bike3").y, 0.0f);
    w.h.run(40);
    EXPECT_NEAR(z("Bike3").x, 0.0f, 1e-4f);
    EXPECT_LT(z("Bike4").y, -10.0f);

    // The taps come with no frame between them. Each one moves the index at once, so none is lost
    // although the slides have had no time to run.
    for (int i = 0; i < 4; ++i) w.tap("ShopLeft"); // 3, 2, 1, 0, then round to 7
    w.h.run(60);
    EXPECT_EQ(w.shop.TheObject, 7);
    EXPECT_NEAR(z("Bike7").x, 0.0f, 1e-4f);
}

// Being unable to buy and being short of coins are separate. An owned bike greys the button
// without the warning, even with 90000 coins, and the free bike shows no warning with an empty
// purse. One coin, 1499 against 1500, makes the difference for bike 2.
TEST(Shop, APriceThePurseCannotPayShowsAndTheBuyButtonGreys) {
    struct Case {
        int bike;
        int coins;
        bool bought;
        bool buyable;
        bool red;
    } cases[] = {{2, 1499, false, false, true},
                 {2, 1500, false, true, false},
                 {2, 90000, true, false, false},
                 {1, 0, false, false, false}};
    for (const Case& c : cases) {
        ShopWorld w(c.bike, [&c](eng::MemoryStore& s) {
            s.setInt(keys::kTotalCoins, c.coins);
            if (c.bought) s.setInt(keys::kBought(c.bike), 1);
        });
        w.h.run(1);
        const eng::Button& buy = menu_test::buttonOf(w.scene(), "BuyButton");
        EXPECT_EQ(buy.interactable, c.buyable) << c.bike << " with " << c.coins;
        EXPECT_EQ(buy.showsCurrent, c.bought || c.bike == game::kFreeBike) << "owned reads as a state";
        const eng::Vec4 price = menu_test::object(w.scene(), "PriceText").get<eng::Label>()->color;
        EXPECT_EQ(price == game::interface::colors::kShort, c.red) << c.bike << " with " << c.coins;
        // Not by colour alone: the coin beside the price becomes a cross.
        EXPECT_EQ(menu_test::object(w.scene(), "PriceCoin").get<eng::Image>()->icon, c.red ? "close" : "coin");
    }
}

// The shown number is the index plus one, so bike 0 reads as 1 of 8.
TEST(Shop, TheShownBikeIsNamedWithItsSpeed) {
    ShopWorld w(0, [](eng::MemoryStore&) {});
    w.h.run(1);
    EXPECT_EQ(menu_test::object(w.scene(), "BikeNumber").get<eng::Label>()->text, "THUNDERBOLT  -  1 OF 8");
    EXPECT_EQ(menu_test::object(w.scene(), "SpeedCaption").get<eng::Label>()->text, "SPEED 130");
}

// Each frame with both arrows held adds 30000 coins, so three frames give 90000. Letting go of
// either arrow stops it.
TEST(Shop, HoldingBothArrowsAddsCoinsEveryFrameAndStopsAtTheLimit) {
    ShopWorld w(1, [](eng::MemoryStore& s) { s.setInt(keys::kTotalCoins, 5); });
    auto& left = menu_test::buttonOf(w.scene(), "ShopLeft");
    auto& right = menu_test::buttonOf(w.scene(), "ShopRight");
    // press() without release() keeps the button held over the following frames, which a tap would
    // not do.
    left.press();
    w.h.run(2);
    EXPECT_EQ(w.coins(), 5); // one arrow is not enough
    right.press();
    w.h.run(3);
    EXPECT_EQ(w.coins(), 5 + 90000);
    right.release();
    w.h.run(2);
    EXPECT_EQ(w.coins(), 5 + 90000);

    // Near the 32-bit limit the purse stops there instead of wrapping negative.
    w.h.store.setInt(keys::kTotalCoins, INT_MAX - 40000);
    // The left arrow is still held from the start, so pressing the right one alone resumes the
    // adding.
    right.press();
    w.h.run(1);
    // The first frame fits: INT_MAX - 40000 + 30000. The second would go 20000 past the limit, so
    // the purse stops at INT_MAX and stays there in the third and fourth.
    EXPECT_EQ(w.coins(), INT_MAX - 10000);
    w.h.run(3);
    EXPECT_EQ(w.coins(), INT_MAX);
    EXPECT_EQ(w.text("CoinsText"), std::to_string(INT_MAX));
    left.release();
    right.release();
}

} // namespace
