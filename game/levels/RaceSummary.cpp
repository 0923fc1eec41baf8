/*
 * Turns the finish line's text and the riders' dead flags into one latched race result. Each
 * observed frame looks for a finish line, stamps the time, then reads the result text before the
 * flags. A win or loss therefore outranks a crash seen in the same frame.
 */
#include "game/levels/RaceSummary.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/levels/GameOverCS.h"
#include "game/levels/MoveMent.h"
#include "game/rider/RiderCrash.h"

namespace game::levels {

namespace {

/// The finish line's result text, or empty while the player has not reached it.
std::string resultOf(const eng::Scene& scene) {
    for (GameOverCS* f : scene.all<GameOverCS>()) {
        if (!f->WinLose) continue;
        if (f->WinLose->text == "YOU   WON") return "won";
        if (f->WinLose->text == "YOU   LOSE") return "lost";
    }
    return {};
}

} // namespace

void RaceWatch::observe(const eng::Scene& scene) {
    race_ = scene.all<GameOverCS>().size() > 0;
    if (!race_ || over()) return;
    // Stamped before the end is looked for, so the frame that ends the race supplies the final
    // time; later frames return above.
    seconds_ = const_cast<eng::Scene&>(scene).engine().time().sceneTime;
    end_ = resultOf(scene);
    if (!end_.empty()) return;
    for (MoveMent* m : scene.all<MoveMent>()) {
        if (!m->isdead) continue;
        end_ = m->object().transform().position().y <= rider::kFallHeight ? "fall" : "crash";
    }
}

} // namespace game::levels
