#pragma once
// The bike shop of the main menu: shows one of the eight bikes with its price, speed rating
// and rewind label (from the bike table, game/state/BikeTable.h), steps the carousel to the next bike, buys the shown
// bike with coins and selects an owned bike ("select"). Holding both arrow buttons adds 30000 coins per frame (the
// purse stops at the largest 32-bit value).
//
// The shop's own object carries the carousel's eng::Animator: a trigger per bike leaving
// the view ("00", "10" .. "70") and a bool per position ("1" .. "7" for bikes 1 .. 7, "8"
// for bike 0). The scene fills in the labels, sounds and slider, and binds Next (the right
// arrow), Previous (the left arrow), BuyBike,
// SelectBtn (clicks) and rightDown/rightUp, LeftDown/LeftUp (press / release of the two
// arrows). A missing reference ends the operation at the step that needs it.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/components/Animator.h"
#include "engine/components/AudioSource.h"
#include "engine/components/Label.h"
#include "engine/components/Slider.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/state/BikeTable.h"

namespace game {

/// The bike shop.
class Shop : public eng::Behaviour {
public:
    // Fields, in the order the menu scene knows them. ---------------------------------
    eng::Ref<eng::Animator> anim;          ///< the carousel (the shop object's own, found at start)
    std::int32_t TheObject = 0;            ///< index of the bike shown
    eng::Ref<eng::Label> TheCash;          ///< shows "totalcoins"
    eng::Ref<eng::Label> pricetext;        ///< price label
    eng::Ref<eng::Label> BuyText;          ///< "BUY", "BOUGHT" or "OWNED"
    eng::Ref<eng::Label> SelectText;       ///< "SELECT" or "SELECTED"; its object shows for owned bikes
    eng::Ref<eng::AudioSource> buySound;   ///< played after a successful buy
    eng::Ref<eng::AudioSource> MenuEffect; ///< click of Next and SelectBtn
    eng::Ref<eng::Slider> TheSpeed;        ///< shows the speed rating
    bool rightP = false;                   ///< the right arrow is held
    bool leftp = false;                    ///< the left arrow is held
    eng::Ref<eng::Label> rewind;           ///< shows the rewind label

    /// Coins the hidden adder gives per frame.
    static constexpr std::int32_t kSpecialCoins = 30000;

    // Engine steps ------------------------------------------------------------------------
    /// anim = the animator on the shop's own object.
    void start() override;
    /// AddSpecialCoins, then every label refreshed from the store.
    void update() override;

    // Bound to buttons ---------------------------------------------------------------------
    /// Click, then the carousel steps to the next bike (0 .. 7, then back to 0).
    void Next();
    /// Click, then the carousel steps back to the previous bike (from 0 to 7): the left
    /// arrow's step, the mirror of Next.
    void Previous();
    /// Buys the shown bike when the purse holds its price and it is not yet bought.
    void BuyBike();
    /// Click, then selects the shown bike if it is owned.
    void SelectBtn();
    void rightDown() { rightP = true; } ///< the right arrow went down
    void rightUp() { rightP = false; }  ///< the right arrow went up
    void LeftDown() { leftp = true; }   ///< the left arrow went down
    void LeftUp() { leftp = false; }    ///< the left arrow went up
    /// Adds 30000 coins (saturating) while both arrows are held.
    void AddSpecialCoins();

private:
    /// Click, then the carousel steps from the shown bike to `to`.
    void stepTo(std::int32_t to);
    /// Price, speed, rewind and buy labels and the select button; false once a reference
    /// it needed was missing.
    bool showBike();
};

} // namespace game
