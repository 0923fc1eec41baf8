/*
 * Presents one bike at a time and sells or selects it. TheObject is the index shown, while the
 * store holds what lasts: coins, bought flags and the selection. The click handlers change only
 * those and the carousel; update rereads them every frame and rewrites the labels, so no handler
 * has to refresh the display.
 */
#include "game/menus/Shop.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "game/common/RefActions.h"
#include "game/state/Purse.h"
#include "game/state/StoredKeys.h"

namespace game {

using common::play;
using common::setText;

namespace {

bool isBike(std::int32_t b) { return game::bikeAt(b) != nullptr; }

// Dereferences the table lookup unchecked, so callers must have passed isBike first.
const Bike& bikeAt(std::int32_t b) { return *game::bikeAt(b); }

/// The carousel bool of the position bike `b` stands at: "1" .. "7", and "8" for bike 0.
std::string positionBool(std::int32_t b) { return b == 0 ? "8" : std::to_string(b); }

/// The carousel trigger of bike `b` leaving the view: "00" .. "70".
std::string leaveTrigger(std::int32_t b) { return std::to_string(b) + "0"; }

} // namespace

void Shop::start() { anim = eng::Ref<eng::Animator>(object().get<eng::Animator>()); }

void Shop::update() {
    // Runs before the total is read, so coins added in this frame already show in it.
    AddSpecialCoins();
    if (!setText(TheCash, std::to_string(store().getInt(keys::kTotalCoins)))) return;
    if (!isBike(TheObject)) return;
    showBike();
}

bool Shop::showBike() {
    const Bike& bike = bikeAt(TheObject);
    // Stays true for the free bike, which is owned without a bought flag being read.
    bool owned = true;
    if (!TheSpeed) return false;
    TheSpeed->value = bike.speedRating;
    if (TheObject == kFreeBike) {
        if (!setText(pricetext, std::string(bike.priceLabel)) || !setText(BuyText, "OWNED") ||
            !setText(rewind, std::string(bike.rewindLabel)))
            return false;
    } else {
        if (!setText(pricetext, std::string(bike.priceLabel)) || !setText(rewind, std::string(bike.rewindLabel)))
            return false;
        owned = store().getInt(keys::kBought(TheObject)) == 1;
        if (!setText(BuyText, owned ? "BOUGHT" : "BUY")) return false;
    }
    if (!SelectText) return false;
    SelectText->object().setActive(owned);
    return setText(SelectText, store().getInt(keys::kSelect) == TheObject ? "SELECTED" : "SELECT");
}

void Shop::AddSpecialCoins() {
    if (leftp && rightP) addCoins(store(), kSpecialCoins);
}

void Shop::Next() { stepTo((TheObject + 1) % kBikeCount); }

// Adding kBikeCount - 1 keeps the left side from going negative: with eight bikes, 0 gives 7 % 8 =
// 7, whereas -1 % 8 would be -1 in C++.
void Shop::Previous() { stepTo((TheObject + kBikeCount - 1) % kBikeCount); }

void Shop::stepTo(std::int32_t to) {
    if (!play(MenuEffect)) return;
    if (!isBike(TheObject)) return;
    // The checks all come before the first trigger, so a step that ends early leaves the carousel
    // and TheObject in agreement.
    if (!anim) return;
    // Going from 2 to 3 fires "20", clears "2" and sets "3"; going from 0 to 1 fires "00", sets
    // "1" and clears "8".
    anim->setTrigger(leaveTrigger(TheObject));
    if (TheObject == 0) {
        anim->setBool(positionBool(to), true);
        anim->setBool(positionBool(TheObject), false);
    } else {
        anim->setBool(positionBool(TheObject), false);
        anim->setBool(positionBool(to), true);
    }
    // Changed last, because the trigger and the bools above need the index of the bike being left.
    TheObject = to;
}

void Shop::BuyBike() {
    if (TheObject == kFreeBike || !isBike(TheObject)) return;
    const Bike& bike = bikeAt(TheObject);
    const std::string_view key = keys::kBought(TheObject);
    auto& s = store();
    // A purse holding exactly the price is enough, and a nonzero flag blocks a second payment.
    if (s.getInt(keys::kTotalCoins) < bike.price || s.getInt(key) != 0) return;
    s.setInt(key, 1);
    addCoins(s, -static_cast<long long>(bike.price));
    play(buySound);
}

void Shop::SelectBtn() {
    if (!play(MenuEffect)) return;
    if (TheObject == kFreeBike) {
        store().setInt(keys::kSelect, kFreeBike);
        return;
    }
    // A bike that is not owned leaves the earlier selection in place, though the click has already
    // sounded.
    if (isBike(TheObject) && store().getInt(keys::kBought(TheObject)) == 1) store().setInt(keys::kSelect, TheObject);
}

} // namespace game
