#pragma once
// The interface of an endless-run scene, laid out for landscape phones (450 reference
// pixels high, 16:9 to 20:9 wide): distance and score top-left, boost and magnet bars
// under them, coins and pause top-right with the rewind button below, steering buttons
// bottom-left, wheelie bottom-right, the control mode and its switch bottom-centre, the
// near-miss streak top-centre; the tutorial overlay, the game-over panel, the new-best
// banner and the pause panel on top. Buttons are named for the keyboard and gamepad:
// "LeftButton", "RightButton", "WheelieButton", "PauseButton", "RewindButton",
// "ControlsButton", plus "TutorialButton", "RestartButton" and "MenuButton".
#include "engine/components/Button.h"
#include "engine/components/Label.h"
#include "engine/components/Slider.h"
#include "engine/components/UiRect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/scenes/endless/Variant.h"

namespace game {
class GuiController;
} // namespace game

namespace game::scenes::endless {

/// Everything the scene wires to the rider.
struct Hud {
    eng::GameObject* canvas = nullptr;
    eng::UiScaler* scaler = nullptr;
    eng::GameObject* onScreen = nullptr; ///< the in-run HUD (OnScreenHud)
    eng::Label* distance = nullptr;
    eng::Label* score = nullptr;
    eng::Label* coins = nullptr;
    eng::Slider* boost = nullptr;
    eng::Slider* magnet = nullptr; ///< its object is hidden until a magnet
    eng::Label* controlType = nullptr;
    eng::Label* nearMiss = nullptr;       ///< its object is hidden until a near miss
    eng::GameObject* speedHint = nullptr; ///< hidden when the first speed boost ends
    eng::GameObject* controls = nullptr;  ///< the steering buttons (TheControls)
    eng::Button* left = nullptr;
    eng::Button* right = nullptr;
    eng::Button* wheelie = nullptr;
    eng::Button* toggleControls = nullptr;
    eng::Button* rewind = nullptr;
    eng::Label* rewindCount = nullptr;
    eng::GameObject* pauseButton = nullptr;
    GuiController* pause = nullptr;
    eng::GameObject* tutorial = nullptr; ///< hidden until the first run shows it
    eng::Button* tutorialDone = nullptr;
    eng::Button* tutorialSwitch = nullptr;    ///< switches tilt / arrows from the tutorial card
    eng::GameObject* gameOverPanel = nullptr; ///< hidden until the run is over
    eng::Label* overDistance = nullptr;
    eng::Label* overScore = nullptr;
    eng::Label* overCoins = nullptr;
    eng::Label* overTotal = nullptr;
    eng::Label* overBonus = nullptr;
    eng::Label* overBest = nullptr;
    eng::Button* restart = nullptr;
    eng::Button* menu = nullptr;
    eng::GameObject* stuffHolder = nullptr; ///< a tips card the player taps on and off
    eng::GameObject* bestBanner = nullptr;  ///< hidden until a new best
    eng::Label* bannerScore = nullptr;
};

/// Builds the interface; bindings to the rider are made by the scene.
[[nodiscard]] Hud buildHud(eng::Scene& scene, const kit::Palette& palette);

} // namespace game::scenes::endless
