/*
 * Settles a level race from the collisions at the finish line. The rival's arrival only records
 * itself in isenemy, and the player's arrival then reads that flag to choose between a loss and a
 * win, so the order of the two contacts decides the result. A win also writes the unlock key to
 * the store, and update() reads that key back each frame to drive the next-level button.
 */
#include "game/levels/GameOverCS.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "game/common/RefActions.h"
#include "game/state/Purse.h"
#include "game/state/StoredKeys.h"

namespace game::levels {

namespace {

bool isLevel(int n) { return n >= kFirstLevel && n <= kLastLevel; }

} // namespace

void GameOverCS::update() {
    if (ThePlayer && TheEnemy && TheNumberText) {
        const float me = ThePlayer->transform().position().z;
        const float rival = TheEnemy->transform().position().z;
        TheNumberText->text = std::string(1, me > rival ? '1' : '2'); // (g++ 12 warns, wrongly, on a one-letter literal)
    }
    if (NextLevel) NextLevel->interactable = nextLevelUnlocked();
}

bool GameOverCS::nextLevelUnlocked() const {
    // The range check comes first, so the default WhichLevel of 0 keeps the button disabled
    // without reading a key.
    return isLevel(WhichLevel) && store().getInt(keys::kLevelUnlocked(WhichLevel + 1)) == 1;
}

void GameOverCS::onCollisionEnter(eng::GameObject& other) {
    if (other.compareTag("Player")) {
        if (isenemy) playerLoses(other);
        else playerWins(other);
    } else if (other.compareTag("Enemy")) {
        rivalArrives(other);
    }
}

void GameOverCS::unlockAndReward() {
    if (!isLevel(WhichLevel)) return;
    const int next = WhichLevel + 1;
    store().setInt(keys::kLevelUnlocked(next), 1);
    if (NextLevel) NextLevel->interactable = true;
    // The passed flag is kept under the next level's number: a first win of level 3 finds flag 4
    // at 0, pays 90 coins and sets it to 1, so later wins return here with no coins.
    if (store().getInt(keys::kPassed(next)) != 0) return;
    addCoins(store(), firstWinReward(WhichLevel));
    common::show(RewardCoins, true);
    store().setInt(keys::kPassed(next), 1);
}

void GameOverCS::showResult(const char* place, const char* result) {
    common::show(GameOverImage, true);
    common::show(TheControls, false);
    common::show(PauseBtn, false);
    common::setText(PosText, place);
    common::setText(WinLose, result);
}

void GameOverCS::playerWins(eng::GameObject& player) {
    result_ = RaceResult::Won;
    unlockAndReward();
    showResult("POS  1/2", "YOU   WON");
    log().debug("PlayerWon");
    if (PlayerCamera) {
        // Detached before destroy(player), so the camera no longer hangs from the object being
        // removed.
        PlayerCamera->transform().detach();
        PlayerCamera->setActive(false);
    }
    common::show(EnemyCamera, true);
    destroy(player);
}

void GameOverCS::playerLoses(eng::GameObject& player) {
    result_ = RaceResult::Lost;
    showResult("POS  2/2", "YOU   LOSE");
    log().debug("PlayerLose");
    // The camera is detached but stays active here, unlike after a win.
    if (PlayerCamera) PlayerCamera->transform().detach();
    destroy(player);
}

void GameOverCS::rivalArrives(eng::GameObject& rival) {
    if (EnemyCamera) EnemyCamera->transform().detach();
    isenemy = true;
    rivalArrivedAt_ = time().sceneTime;
    destroy(rival);
    log().debug("Enemy");
}

void GameOverCS::RestartGame() { engine().loadScene(object().scene().buildIndex()); }
void GameOverCS::TheNextLevel() { engine().loadScene(object().scene().buildIndex() + 1); }
void GameOverCS::ThePreviousLevel() { engine().loadScene(object().scene().buildIndex() - 1); }

} // namespace game::levels
