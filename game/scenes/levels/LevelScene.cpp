/*
 * Assembles a whole level race from its table entry, in an order set by what each step needs. The
 * HUD comes first because both racers attach to its widgets, then the racers, then the course
 * whose finish line refers to all of them. Navigation follows the course it is built from, and the
 * countdown comes last, when there are racers to hold.
 */
#include "game/scenes/levels/LevelScene.h"

#include "game/levels/GameOverCS.h"
#include "game/levels/MoveMent.h"
#include "game/levels/RaceCountdown.h"
#include "game/levels/RivalPace.h"
#include "game/levels/enemyCS.h"
#include "game/scenes/levels/LevelCourse.h"
#include "game/scenes/levels/LevelHud.h"
#include "game/scenes/levels/LevelRacers.h"

namespace game::scenes::levels {

namespace {

using game::levels::GameOverCS;

// The buttons capture a Ref rather than a bare pointer and test it on each click, so a click that
// arrives after the finish component is gone does nothing.
void wireFinish(GameOverCS& f, const LevelHud& hud, const LevelRider& rider, const Rival& rival) {
    f.GameOverImage = hud.resultPanel;
    f.PauseBtn = hud.pauseButton;
    f.TheControls = hud.controls;
    f.PosText = hud.posText;
    f.WinLose = hud.winLose;
    f.PlayerCamera = rider.camera;
    f.NextLevel = hud.next;
    f.EnemyCamera = rival.camera;
    f.TheNumberText = hud.place;
    f.ThePlayer = rider.object;
    f.TheEnemy = rival.object;
    f.RewardCoins = hud.rewardCoins;
    eng::Ref<GameOverCS> r(&f);
    hud.restart->bindClick([r] {
        if (r) r->RestartGame();
    });
    hud.next->bindClick([r] {
        if (r) r->TheNextLevel();
    });
    hud.previous->bindClick([r] {
        if (r) r->ThePreviousLevel();
    });
}

/// The count before the race, holding both racers on the line until GO.
void addCountdown(eng::Scene& scene, const LevelHud& hud, const LevelRider& rider, const Rival& rival) {
    auto& count = scene.create("RaceStart").add<game::levels::RaceCountdown>();
    count.CountText = hud.countText;
    count.TitleCard = hud.titleCard;
    count.hold(*rider.move);
    count.hold(*rival.drive);
    // The rival needs two holds, because enemyCS drives it and RivalPace separately sets its
    // speed.
    count.hold(*rival.pace);
}

} // namespace

void buildLevelScene(eng::Scene& scene, int number) {
    const LevelSpec& level = levelSpec(number);
    applyLevelLook(scene, level);
    const LevelHud hud = buildLevelHud(scene, level);
    // The rider before the rival: a tie at the line goes to the racer registered first.
    const LevelRider rider = buildLevelRider(scene, level, hud);
    const Rival rival = buildRival(scene, level, hud);
    const Course course = buildCourse(scene, level);
    wireFinish(*course.finishLine, hud, rider, rival);
    // Has to wait for buildCourse, which supplies the finish that the rival heads for.
    rival.drive->TheGameOver = course.finish;
    (void)buildCourseNavigation(scene, course); // without a mesh the rival stands still: logged
    addCountdown(scene, hud, rider, rival);
}

} // namespace game::scenes::levels
