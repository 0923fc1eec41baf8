/*
 * Builds the duel scene while DuelWorld's constructor loads it: floor, rider, canvas, then the
 * match controller if the options ask for it. The order matters, because wireMatch copies
 * references out of the rider that wireRiderFields has to fill first. The heading helper reads the
 * finished rider's rotation for the turning tests.
 */
#include "tests/game/duel/DuelWorld.h"

#include <cmath>

namespace testing_support {

float DuelWorld::heading() const {
    const eng::Vec3 f = riderObject->transform().rotation() * eng::Vec3(0.0f, 0.0f, 1.0f);
    return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
}

void DuelWorld::build(eng::Scene& s, const Options& o) {
    eng::GameObject& floor = s.create("Floor");
    floor.add<eng::BoxVolume>(eng::Vec3(400.0f, 1.0f, 400.0f));
    // The box is 1 thick and centred at -0.5, which puts its top at y 0.
    floor.transform().setPosition({0.0f, -0.5f, 0.0f});

    eng::GameObject& r = s.create("Rider");
    r.setTag("Player");
    riderObject = &r;
    r.add<eng::CharacterMover>().center = {0.0f, 1.0f, 0.0f};
    r.add<eng::BoxVolume>(eng::Vec3(1.0f, 1.2f, 2.0f), eng::Vec3(0.0f, 0.7f, 0.0f));
    rider = &r.add<game::DuelMov>();
    eng::GameObject& canvas = s.create("Canvas");
    wireRiderFields(s, r, canvas, *rider, nullptr);
    if (o.withMatch) wireMatch(s, canvas);
}

// Controls, HUD, pause button and game-over image are the rider's own objects, so rider and match
// act on the same ones. The other widgets are created here under the canvas.
void DuelWorld::wireMatch(eng::Scene& s, eng::GameObject& canvas) {
    eng::GameObject& holder = s.create("Match", &canvas);
    match = &holder.add<game::EnergySc>();
    game::EnergySc& e = *match;
    auto object = [&](const char* name, bool on) {
        eng::GameObject& g = s.create(name, &canvas);
        g.setActive(on);
        return eng::ObjectRef(&g);
    };
    auto label = [&](const char* name) { return eng::Ref<eng::Label>(&s.create(name, &canvas).add<eng::Label>()); };
    auto sound = [&](const char* name) {
        return eng::Ref<eng::AudioSource>(&s.create(name, &canvas).add<eng::AudioSource>());
    };
    e.watchAd = object("WatchAd", false);
    e.GameOverImage = rider->GameOverImage;
    e.TotalMoney = label("TotalMoney");
    e.PowerUpSound = sound("PowerUpSound");
    e.TheControls = rider->TheControls;
    e.PauseHolder = object("PauseHolder", false);
    e.PauseBtn = rider->PauseTheGame;
    e.musicText = label("MusicText");
    e.Hud = rider->OnScreenHud;
    e.menuEffect = sound("Click");
    eng::Slider& slider = s.create("Sensitivity", &canvas).add<eng::Slider>();
    slider.minValue = 0.5f;
    slider.maxValue = 4.0f;
    slider.interactable = true;
    e.sensivity = &slider;
    eng::Label& kill = s.create("KillText", &canvas).add<eng::Label>();
    // Hidden from the start, while KillText still refers to its label.
    kill.object().setActive(false);
    e.KillText = &kill;
    e.isArena = true;
    e.hitsound = sound("Hit");
    e.TimeText = label("TimeText");
}

} // namespace testing_support
