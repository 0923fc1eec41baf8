#pragma once
// The finish line of a level race (scenes 1..6): one behaviour on the finish object, whose
// solid volume reports a collision with each racer. While the race runs it shows the
// player's place ("1" ahead, "2" level or behind) and enables the next-level button only
// if that level is already unlocked. The first racer to touch it decides the race: the
// rival (tag "Enemy") first means the player loses on arrival; the player (tag "Player")
// first wins, unlocks the next level and, the first time, pays 30 x level coins.
//
// Both racers reaching the line in one physics step: contacts are delivered in the order
// the racers were registered, so the scene builds the player before the rival and a tie
// goes to the player.
//
// The scene sets every reference (a missing one skips only the action that needs it) and
// binds RestartGame, TheNextLevel and ThePreviousLevel to the result panel's buttons.
#include <cstdint>

#include "engine/components/Button.h"
#include "engine/components/Label.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/scenes/SceneTable.h"

namespace game::levels {

/// Coins paid on the first win of a level: 30 x its number.
[[nodiscard]] constexpr int firstWinReward(int level) { return 30 * level; }
/// Levels that unlock and pay when won.
inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = kLevelCount;

/// How the race stands for the player at the finish line.
enum class RaceResult { Racing, Won, Lost };

/// The finish line: place during the race, the result, unlocking and the reward.
class GameOverCS : public eng::Behaviour {
public:
    eng::ObjectRef GameOverImage;       ///< the result panel
    eng::ObjectRef PauseBtn;            ///< the pause button
    eng::ObjectRef TheControls;         ///< the on-screen steering buttons
    eng::Ref<eng::Label> PosText;       ///< final place: "POS  1/2" or "POS  2/2"
    eng::Ref<eng::Label> WinLose;       ///< "YOU   WON" or "YOU   LOSE"
    bool isenemy = false;               ///< the rival has crossed the line
    eng::ObjectRef PlayerCamera;        ///< the camera following the player
    std::int32_t WhichLevel = 0;        ///< this level's number, 1..6
    eng::Ref<eng::Button> NextLevel;    ///< the next-level button
    eng::ObjectRef EnemyCamera;         ///< the camera following the rival
    eng::Ref<eng::Label> TheNumberText; ///< the place during the race, "1" or "2"
    eng::ObjectRef ThePlayer;           ///< the player's rider
    eng::ObjectRef TheEnemy;            ///< the rival
    eng::ObjectRef RewardCoins;         ///< the reward notice, shown when coins are paid

    /// Place label while both racers exist; next-level button from the unlock key.
    void update() override;
    /// Decides the race by the tag of the racer that touched the line.
    void onCollisionEnter(eng::GameObject& other) override;

    // Bound to the result panel's buttons ----------------------------------------------
    /// Loads this scene again.
    void RestartGame();
    /// Loads the scene after this one (level 6's next is the endless run, scene 7).
    void TheNextLevel();
    /// Loads the scene before this one (level 1's previous is the main menu, scene 0).
    void ThePreviousLevel();

    /// The player's result once it has reached the line (the labels only show it).
    [[nodiscard]] RaceResult result() const { return result_; }
    /// Scene seconds at which the rival reached the line; negative while it has not.
    [[nodiscard]] double rivalArrivedAt() const { return rivalArrivedAt_; }

private:
    void playerWins(eng::GameObject& player);
    void playerLoses(eng::GameObject& player);
    void rivalArrives(eng::GameObject& rival);
    void unlockAndReward();
    void showResult(const char* place, const char* result);
    [[nodiscard]] bool nextLevelUnlocked() const;

    RaceResult result_ = RaceResult::Racing;
    double rivalArrivedAt_ = -1.0;
};

} // namespace game::levels
