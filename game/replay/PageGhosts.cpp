#include "game/replay/PageGhosts.h"

namespace game::replay {

// The desktop has no page: ghost files go by --export-ghost and --import-ghost.
PageGhosts::PageGhosts(eng::Engine&, std::string) {}
PageGhosts::~PageGhosts() = default;

} // namespace game::replay
