#pragma once
// The interface of a level race, laid out like the endless run's for landscape phones:
// two progress bars top-left (you and the rival, start line to finish), the place "1" / "2"
// big top-centre, pause top-right, steering buttons bottom-left, wheelie bottom-right, the
// control mode and its switch bottom-centre; the level's title and the countdown while the
// racers wait on the line; the pause panel; and the result panel with the place
// (`PosText`), the result (`WinLose`), the reward notice and the restart, previous-level
// and next-level buttons. Buttons carry the names the keyboard, gamepad and autopilots
// know: "LeftButton", "RightButton", "WheelieButton", "ControlsButton", "PauseButton",
// "RestartButton", "NextLevelButton", "PreviousLevelButton".
#include "engine/components/Button.h"
#include "engine/components/Label.h"
#include "engine/components/Slider.h"
#include "engine/components/UiRect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/scenes/levels/LevelTable.h"

namespace game::scenes::levels {

/// Everything the scene wires to the racers and the finish line.
struct LevelHud {
    eng::GameObject* canvas = nullptr;
    eng::UiScaler* scaler = nullptr;       ///< the canvas's scaler, set by GAds at start-up
    eng::GameObject* onScreen = nullptr;   ///< the in-race HUD (OnScreenHud)
    eng::Slider* playerProgress = nullptr; ///< the rider's z, 0..length
    eng::Slider* rivalProgress = nullptr;  ///< the rival's z, 0..length
    eng::Label* place = nullptr;           ///< "1" or "2" during the race
    eng::Label* controlType = nullptr;
    eng::Button* toggleControls = nullptr;
    eng::GameObject* controls = nullptr; ///< the steering buttons (TheControls)
    eng::Button* left = nullptr;
    eng::Button* right = nullptr;
    eng::Button* wheelie = nullptr;
    eng::GameObject* pauseButton = nullptr;
    eng::GameObject* titleCard = nullptr;   ///< the level's title, up until GO
    eng::Label* countText = nullptr;        ///< the countdown's "3", "2", "1", "GO!"
    eng::GameObject* resultPanel = nullptr; ///< hidden until the race is over
    eng::Label* posText = nullptr;          ///< "POS  1/2", "POS  2/2" or empty
    eng::Label* winLose = nullptr;          ///< "YOU   WON", "YOU   LOSE"; the crash title before
    eng::GameObject* rewardCoins = nullptr; ///< hidden until a first win pays
    eng::Button* restart = nullptr;
    eng::Button* next = nullptr;
    eng::Button* previous = nullptr;
    eng::Button* menu = nullptr;
};

/// Builds the interface of `level`; bindings are made by the scene.
[[nodiscard]] LevelHud buildLevelHud(eng::Scene& scene, const LevelSpec& level);

} // namespace game::scenes::levels
