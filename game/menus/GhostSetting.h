#pragma once
// The settings' ghost toggle: the best run beside the rider in a level race and the best
// run's gate in the endless run, on by default; "GHOSTS: OFF" stores keys::kGhostsOff = 1.
#include "engine/components/Label.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class SettingsStore;
} // namespace eng

namespace game {

/// Whether the save shows ghosts.
[[nodiscard]] bool ghostsShown(const eng::SettingsStore& store);

class GhostSetting : public eng::Behaviour {
public:
    eng::Ref<eng::Label> caption;

    void ToggleGhosts();
    /// Keeps the caption up to date ("GHOSTS: ON", "GHOSTS: OFF").
    void update() override;
};

} // namespace game
