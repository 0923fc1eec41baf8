#pragma once
// The bookkeeping at the end of a run, shared by the endless and duel riders: the run's
// totals are stored once, then its score is held against the stored best once. A new
// best is stored, paid kNewBestBonus on top of the run's coins and shown on a banner for
// 2 s before the game-over panel; otherwise the panel shows the best that stands. Each
// rider says what its totals, its best and its panel are:
//
//   void storeTotals();                     the run's totals into the store
//   BestCheck checkBest();                  the score against the best (a beaten best stored)
//   void showPanel(bool afterNewBest);      the game-over panel's figures
//   eng::Routine TheBestScore();            the banner: newBestBanner(...)
//   bool closeCoins, closeIt;               the totals stored / the best decided
//   std::vector<eng::Ref<eng::Label>> BestDistanceText;   [0] the new best, [1] the best
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/store/SettingsStore.h"
#include "game/common/RefActions.h"
#include "game/rider/RiderParts.h"
#include "game/state/Purse.h"

namespace game::rider {

/// Coins a new best pays on top of the run's.
inline constexpr std::int32_t kNewBestBonus = 300;

/// A run's score against the best stored before it, in the words the screen shows.
struct BestCheck {
    bool newBest = false;
    std::string shownNewBest; ///< the new best, for the best line (BestDistanceText[0])
    std::string shownBest;    ///< the best that stands (BestDistanceText[1])
};

/// The new best's banner: the pause button hidden, the banner shown with `shownScore` on
/// the best line (BestDistanceText[1]) for 2 s, then hidden and `thenPanel` run.
eng::Routine newBestBanner(const RiderParts& p, eng::ObjectRef banner, std::string shownScore,
                           std::function<void()> thenPanel);

/// One frame of the game-over step's bookkeeping (see above). True on the frame a new
/// best is found: the banner has the screen, and the caller's step ends there.
template <class Rider>
bool settleRun(Rider& r) {
    if (!r.closeCoins) {
        r.storeTotals();
        r.closeCoins = true;
    }
    if (r.closeIt) return false;
    const BestCheck best = r.checkBest();
    if (!best.newBest) {
        common::setText(r.BestDistanceText, 1, best.shownBest);
        r.showPanel(false);
        return false;
    }
    common::setText(r.BestDistanceText, 0, best.shownNewBest);
    addCoins(r.store(), kNewBestBonus);
    r.startRoutine(r.TheBestScore());
    r.closeIt = true;
    return true;
}

} // namespace game::rider
