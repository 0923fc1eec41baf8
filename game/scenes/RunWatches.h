#pragma once
// The watches of a headless run, one a kind of run, and the state lines' figures: what the
// rows of the mode table (ModeTable.cpp) report, read from each mode's own summary.
#include <memory>
#include <string>

#include "game/scenes/ModeTable.h"

namespace game {

/// An endless run (and a scene without one, such as the menu: all figures 0). It is over
/// one frame after the crash, the frame in which the game-over step banks the run.
[[nodiscard]] std::unique_ptr<RunWatch> watchEndlessRun();
/// An arena match, over in the frame it ends (its totals are banked in the next).
[[nodiscard]] std::unique_ptr<RunWatch> watchArenaMatch();
/// A level race, over at its result, a crash or a fall.
[[nodiscard]] std::unique_ptr<RunWatch> watchLevelRace();
/// The road workshop, which has no end: what the roads are after the frames run.
[[nodiscard]] std::unique_ptr<RunWatch> watchRoadWorkshop();

/// "x=X z=Z" of the object tagged "Player", empty without one.
[[nodiscard]] std::string riderState(const eng::Scene& scene);
/// The rider's place if there is one, else "nodes=N roads=R buffered=B" of the workshop.
[[nodiscard]] std::string workshopState(const eng::Scene& scene);

} // namespace game
