/*
 * Turns the controls the replay's player reports into a line of text and draws it each time the
 * GUI is drawn, through a view that a scene-loaded hook adds to new scenes.
 */
#include "game/replay/ControlsView.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ImmediateGui.h"
#include "engine/core/Scene.h"
#include "game/replay/RunPlayer.h"

namespace game::replay {

std::string controlsWords(const rider::ControllerState& c) {
    std::string words = "REPLAY  ";
    words += c.steer < 0.0f ? "  < STEER  " : c.steer > 0.0f ? "  STEER >  " : "  STEER -  ";
    if (c.wheelie) words += "  WHEELIE";
    if (c.jump) words += "  JUMP";
    char tilt[32];
    std::snprintf(tilt, sizeof tilt, "   TILT %+.2f", static_cast<double>(c.tilt));
    return words + tilt;
}

void ControlsView::onGui(eng::ImmediateGui& gui) {
    const float width = 440.0f;
    // Centres the box: a screen 1280 wide gives x = 420, and one narrower than the box gives 0.
    const float x = std::max(0.0f, (static_cast<float>(engine().screen().width) - width) * 0.5f);
    if (player) gui.box({x, 166.0f, width, 34.0f}, controlsWords(player->shown()));
}

// The hook and the views hold player by address, so it must outlive them.
void showControlsInEveryScene(eng::Engine& engine, const RunPlayer& player) {
    engine.addSceneLoadedHook(
        [&player](eng::Scene& scene) { scene.create("ReplayControls").add<ControlsView>().player = &player; });
}

} // namespace game::replay
