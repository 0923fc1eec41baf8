/*
 * Derives button states and label texts afresh each frame from one reading of lives and purse, so
 * they agree with each other. A control the scene left empty is skipped without affecting the
 * rest.
 */
#include "game/lives/LivesControls.h"

#include "engine/store/SettingsStore.h"
#include "game/lives/EnergyManager.h"
#include "game/lives/GiveEnergy.h"
#include "game/state/StoredKeys.h"

namespace game {

namespace {

bool full(int lives) { return lives >= GiveEnergy::MAX_LIVES; }
bool canBuy(int lives, int coins) { return !full(lives) && coins >= EnergyManager::kLifePrice; }

} // namespace

std::string LivesControls::reasonText(int lives, int coins) {
    // Fullness is tested first: 10 lives and 0 coins read "LIVES FULL", while 9 lives and 299
    // coins name the price.
    if (full(lives)) return "LIVES FULL";
    if (!canBuy(lives, coins)) return "NEED " + std::to_string(EnergyManager::kLifePrice) + " COINS";
    return {};
}

void LivesControls::lateUpdate() {
    const int lives = store().getInt(keys::kEnergy);
    const int coins = store().getInt(keys::kTotalCoins);
    if (buy) buy->interactable = canBuy(lives, coins);
    if (video) video->interactable = !full(lives);
    if (reason) reason->text = reasonText(lives, coins);
    if (count) count->text = countPrefix + std::to_string(lives) + " / " + std::to_string(GiveEnergy::MAX_LIVES);
}

} // namespace game
