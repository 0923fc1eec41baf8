#pragma once
// The arena's interface, built from the scene kit's HUD widgets: kills and points top-left with the
// magnet bar under them, the count-down in the middle before the match, the match clock top-centre with the kill
// message under it, coins and pause top-right, steering buttons bottom-left, wheelie and jump bottom-right, the control
// mode and its switch bottom-centre; the tutorial, the pause panel (sound, steering sensitivity, menu), the game-over
// panel with its lives offer, and the new-best banner. Buttons are named for the keyboard and gamepad: "LeftButton",
// "RightButton", "WheelieButton", "JumpButton", "PauseButton", "ControlsButton", plus "TutorialButton",
// "RestartButton", "MenuButton", "LivesButton", "VideoButton", "BuyLifeButton" and
// "CloseLivesButton".
#include "engine/components/Button.h"
#include "engine/components/Label.h"
#include "engine/components/Slider.h"
#include "engine/components/UiRect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/interface/PauseUi.h"
#include "game/scenes/kit/Palette.h"

namespace game::scenes::arena {

struct Hud {
    eng::GameObject* canvas = nullptr;
    eng::UiScaler* scaler = nullptr;
    eng::GameObject* onScreen = nullptr; ///< the in-match HUD
    eng::Label* kills = nullptr;         ///< "KILLS N": opponents knocked out
    eng::Label* points = nullptr;        ///< "POINTS N": the match's score (kills and pickups)
    eng::Label* countdown = nullptr;     ///< "3", "2", "1", "GO!" before the match
    eng::Label* clock = nullptr;         ///< seconds left
    eng::Label* coins = nullptr;
    eng::Label* killMessage = nullptr; ///< "1 KILL", "N KILLS", hidden until a kill
    eng::Slider* magnet = nullptr;     ///< its object hidden until a magnet
    eng::Label* controlType = nullptr;
    eng::GameObject* speedHint = nullptr;
    eng::GameObject* controls = nullptr; ///< steering buttons (TheControls)
    eng::Button* left = nullptr;
    eng::Button* right = nullptr;
    eng::Button* wheelie = nullptr;
    eng::Button* jump = nullptr;
    eng::Button* toggleControls = nullptr;
    PauseWidgets pause;
    eng::GameObject* tutorial = nullptr;
    eng::Button* tutorialDone = nullptr;
    eng::GameObject* gameOverPanel = nullptr;
    eng::Label* overInfo = nullptr; ///< the emptied distance line
    eng::Label* overKills = nullptr;
    eng::Label* overPoints = nullptr;
    eng::Label* overCoins = nullptr;
    eng::Label* overBonus = nullptr;
    eng::Label* overTotal = nullptr;
    eng::Label* overBest = nullptr;
    eng::Button* restart = nullptr;
    eng::Button* menu = nullptr;
    eng::Button* lives = nullptr; ///< opens the lives offer
    eng::GameObject* stuffHolder = nullptr;
    eng::GameObject* bestBanner = nullptr;
    eng::Label* bannerPoints = nullptr;
    eng::GameObject* livesOffer = nullptr; ///< watchAd: video and life purchase
    eng::Label* purse = nullptr;           ///< total coins in the offer
    eng::Button* video = nullptr;
    eng::Button* buyLife = nullptr;
    eng::Button* closeOffer = nullptr;
};

/// Builds the interface; the scene binds it to the rider and the match.
[[nodiscard]] Hud buildHud(eng::Scene& scene, const kit::Palette& palette);

} // namespace game::scenes::arena
