/*
 * Keeps an inverted flag: only a stored 1 hides ghosts, so any other value, such as 0, shows them,
 * and the caption follows every frame.
 */
#include "game/menus/GhostSetting.h"

#include "engine/store/SettingsStore.h"
#include "game/common/RefActions.h"
#include "game/state/StoredKeys.h"

namespace game {

bool ghostsShown(const eng::SettingsStore& store) { return store.getInt(keys::kGhostsOff) != 1; }

void GhostSetting::ToggleGhosts() { store().setInt(keys::kGhostsOff, ghostsShown(store()) ? 1 : 0); }

void GhostSetting::update() { common::setText(caption, ghostsShown(store()) ? "GHOSTS: ON" : "GHOSTS: OFF"); }

} // namespace game
