#pragma once
// Pieces of the main menu scene, built by MenuScene.cpp in this order: the 3D stage with the
// bike carousel, the interface canvas, then the shop, purse and lives panels on it.
#include <functional>
#include <memory>
#include <string>

#include "engine/components/Animator.h"
#include "engine/components/AudioSource.h"
#include "engine/components/Label.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace game {
class Shop;
} // namespace game

namespace game::scenes::menu {

/// Keeps a label showing a text computed every frame (after every per-frame step), for
/// values no behaviour of the menu writes into a label (the lives count, the bike number).
class LiveText : public eng::Behaviour {
public:
    eng::Ref<eng::Label> target;
    std::function<std::string()> text;
    void lateUpdate() override {
        if (target && text) target->text = text();
    }
};

/// Keeps an object shown while a condition holds, checked every frame after every per-frame
/// step (the lock badges of the level buttons).
class LiveShown : public eng::Behaviour {
public:
    eng::ObjectRef target;
    std::function<bool()> when;
    void lateUpdate() override {
        if (target && when) target->setActive(when());
    }
};

/// Runs a presentation step every frame after every per-frame step (the shop's price and
/// buy button follow the purse and the shown bike).
class LiveLook : public eng::Behaviour {
public:
    std::function<void()> step;
    void lateUpdate() override {
        if (step) step();
    }
};

/// The menu's sounds.
struct Sounds {
    eng::AudioSource* click = nullptr;
    eng::AudioSource* buy = nullptr;
    eng::AudioSource* powerUp = nullptr;
};

/// The bike shown first: the selected bike, or the free bike before the first launch's
/// defaults exist or when "select" is out of range.
[[nodiscard]] int firstShownBike(eng::Scene& scene);

/// The carousel's state machine: one state per bike ("bike0" .. "bike7", each sliding its
/// bike in and the previous one out) plus the still start state "idle<start>".
[[nodiscard]] std::shared_ptr<const eng::AnimatorController> carouselController(int startBike);

/// The settings box's ACCESSIBILITY button (bottom centre) and its dialog: text size,
/// left-handed layout and reduced motion (AccessibilityUi.cpp).
void buildAccessibility(eng::Scene& scene, eng::GameObject& settingsBox);

/// Camera, light, ground, backdrop and the "Shop" object on the podium with the eight bike
/// models "Bike0" .. "Bike7" and the carousel animator. Returns the shop object.
eng::GameObject& buildStage(eng::Scene& scene, int startBike);

/// Sound objects under "Sounds".
Sounds buildSounds(eng::Scene& scene);

/// What the purse and lives panels made.
struct LivesUi {
    eng::Label* purse = nullptr;       ///< the coin purse label (the shop writes it)
    eng::GameObject* adHint = nullptr; ///< hint shown when the Multiplayer tab opens
};

/// Purse and lives (top right) with buy-a-life and watch-a-video, the reward panel, the
/// no-video message and the ad hint; adds GiveEnergy and EnergyManager on "Lives".
LivesUi buildLivesUi(eng::Scene& scene, eng::GameObject& canvas, const Sounds& sounds);

/// The shop panel (bottom right) with the arrows, price, speed bar, rewind label, buy and
/// select; adds the Shop behaviour to `shopObject` and binds everything.
Shop& buildShopUi(eng::Scene& scene, eng::GameObject& canvas, eng::GameObject& shopObject, int startBike,
                  const Sounds& sounds, eng::Label& purse);

} // namespace game::scenes::menu
