#pragma once
// The "Road Type" panel of the immediate-mode interface: two buttons that report a mode
// choice to the placement tool ("Straight!" or "Curved!").
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game::roads {

class ItemPlacer;

class GUITest : public eng::Behaviour {
public:
    eng::Ref<ItemPlacer> itemPlacer;

    void onGui(eng::ImmediateGui& gui) override;
};

} // namespace game::roads
