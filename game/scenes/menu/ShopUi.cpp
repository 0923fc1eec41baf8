// The shop panel of the main menu: arrows either side, price and rewind, the speed bar,
// buy and select. The bike itself stands on the podium above it.
#include <string>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/interface/Widgets.h"
#include "game/menus/Shop.h"
#include "game/scenes/menu/MenuParts.h"
#include "game/state/BikeTable.h"
#include "game/state/StoredKeys.h"

namespace game::scenes::menu {

namespace {

using eng::Vec2;
using namespace game::interface;

/// An arrow button: held flags on press / release, the next bike on a click.
eng::Button& arrow(eng::Scene& scene, eng::GameObject& parent, const char* name, float side, const char* icon) {
    // The offset mirrors with the side: 0.0 gives x +8 and 1.0 gives x -8, so each arrow is inset
    // from its own edge of the panel.
    eng::Button& b =
        button(scene, parent, name, at({side, 0.5f}, {side < 0.5f ? 8.0f : -8.0f, 0.0f}, {64.0f, 124.0f}, 21), "",
               colors::kAction);
    b.icon = icon;
    return b;
}

/// The price and buy button say at a glance whether the shown bike can be bought: a price
/// the purse cannot pay turns red, its coin becomes a red cross (a shape, for players who
/// do not tell red from yellow) and the buy button greys; an owned bike's button (free or
/// bought) shows as the current state, not as something to press.
void priceLook(eng::GameObject& panel, Shop& shop, eng::Label& price, eng::Image& coin, eng::Button& buy,
               eng::SettingsStore& store) {
    auto& look = panel.add<LiveLook>();
    look.step = [&shop, &price, &coin, &buy, &store] {
        const Bike* bike = bikeAt(shop.TheObject);
        if (!bike) return;
        const bool owned = shop.TheObject == kFreeBike || store.getInt(keys::kBought(shop.TheObject)) == 1;
        const bool affordable = store.getInt(keys::kTotalCoins) >= bike->price;
        price.color = owned || affordable ? colors::kYellowText : colors::kShort;
        coin.icon = owned || affordable ? "coin" : "close";
        coin.color = owned || affordable ? colors::kGold : colors::kShort;
        buy.interactable = !owned && affordable;
        buy.showsCurrent = owned;
    };
}

} // namespace

Shop& buildShopUi(eng::Scene& scene, eng::GameObject& canvas, eng::GameObject& shopObject, int startBike,
                  const Sounds& sounds, eng::Label& purse) {
    eng::GameObject& panel = interface::panel(
        scene, canvas, "ShopPanel", at({1.0f, 1.0f}, {-12.0f, -12.0f}, {470.0f, 152.0f}, 20), colors::kPanel, 16.0f);
    auto& shop = shopObject.add<Shop>();
    shop.TheObject = startBike;

    eng::Button& left = arrow(scene, panel, "ShopLeft", 0.0f, "left");
    eng::Button& right = arrow(scene, panel, "ShopRight", 1.0f, "right");
    left.bindPress([&shop] { shop.LeftDown(); });
    left.bindRelease([&shop] { shop.LeftUp(); });
    right.bindPress([&shop] { shop.rightDown(); });
    right.bindRelease([&shop] { shop.rightUp(); });
    left.bindClick([&shop] { shop.Previous(); });
    right.bindClick([&shop] { shop.Next(); });

    auto& coin = interface::panel(scene, panel, "PriceCoin", at({0.5f, 0.0f}, {-150.0f, 16.0f}, {28.0f, 28.0f}, 21),
                                  colors::kGold, 14.0f);
    coin.get<eng::Image>()->icon = "coin";
    auto& price = label(scene, panel, "PriceText", at({0.5f, 0.0f}, {-62.0f, 10.0f}, {150.0f, 40.0f}, 21), "", 30.0f,
                        eng::Label::Align::Left);
    price.color = colors::kYellowText;
    auto& rewindText =
        label(scene, panel, "RewindText", at({0.5f, 0.0f}, {86.0f, 12.0f}, {150.0f, 36.0f}, 21), "", 20.0f);

    eng::Label& speedCaption =
        label(scene, panel, "SpeedCaption", at({0.5f, 0.0f}, {-128.0f, 56.0f}, {96.0f, 22.0f}, 21), "SPEED", 16.0f);
    auto& speed = bar(scene, panel, "SpeedBar", at({0.5f, 0.0f}, {36.0f, 58.0f}, {236.0f, 18.0f}, 21), 40.0f, 130.0f,
                      eng::Vec4(0.25f, 0.95f, 0.45f, 1.0f));

    eng::Label& buy = labelledButton(scene, panel, "BuyButton", at({0.5f, 1.0f}, {-82.0f, -10.0f}, {156.0f, 56.0f}, 21),
                                     colors::kGold, 24.0f);
    buy.object().get<eng::Button>()->bindClick([&shop] { shop.BuyBike(); });
    eng::Label& select = labelledButton(scene, panel, "SelectButton",
                                        at({0.5f, 1.0f}, {82.0f, -10.0f}, {156.0f, 56.0f}, 21), colors::kGo, 24.0f);
    select.object().get<eng::Button>()->bindClick([&shop] { shop.SelectBtn(); });

    auto& number = label(scene, panel, "BikeNumber", at({0.5f, 0.0f}, {0.0f, -34.0f}, {320.0f, 28.0f}, 21), "", 22.0f);
    number.color = colors::kYellowText;
    auto& feed = panel.add<LiveText>();
    feed.target = &number;
    feed.text = [&shop] {
        const Bike* bike = bikeAt(shop.TheObject);
        return (bike ? std::string(bike->shownName) + "  -  " : std::string()) + std::to_string(shop.TheObject + 1) +
               " OF 8";
    };
    auto& speedFeed = panel.add<LiveText>();
    speedFeed.target = &speedCaption;
    speedFeed.text = [&shop] {
        const Bike* bike = bikeAt(shop.TheObject);
        return bike ? "SPEED " + std::to_string(static_cast<int>(bike->speedRating)) : std::string("SPEED");
    };
    priceLook(panel, shop, price, *coin.get<eng::Image>(), *buy.object().get<eng::Button>(), scene.engine().store());

    shop.TheCash = &purse;
    shop.pricetext = &price;
    shop.BuyText = &buy;
    shop.SelectText = &select;
    shop.buySound = sounds.buy;
    shop.MenuEffect = sounds.click;
    shop.TheSpeed = &speed;
    shop.rewind = &rewindText;
    return shop;
}

} // namespace game::scenes::menu
