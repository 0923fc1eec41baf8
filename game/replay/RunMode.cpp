/*
 * Sorts a scene's build index into a mode name: the levels are one inclusive range, the others
 * exact matches.
 */
#include "game/replay/RunMode.h"

#include "game/scenes/SceneTable.h"

namespace game::replay {

std::string_view modeOfScene(int buildIndex) {
    if (buildIndex >= kFirstLevelScene && buildIndex <= kLastLevelScene) return "level";
    if (buildIndex == kEndlessScene || buildIndex == kEndlessNightScene) return "endless";
    if (buildIndex == kArenaScene) return "arena";
    return {};
}

} // namespace game::replay
