/*
 * Draws two mode buttons on each interface pass and passes a press on to the placement tool, if
 * one is set.
 */
#include "game/roads/GUITest.h"

#include "engine/core/ImmediateGui.h"
#include "game/roads/ItemPlacer.h"

namespace game::roads {

void GUITest::onGui(eng::ImmediateGui& gui) {
    gui.box({10, 10, 100, 100}, "Road Type");
    if (gui.button({20, 40, 80, 20}, "Straight") && itemPlacer) itemPlacer->SetMode("Straight!");
    if (gui.button({20, 70, 80, 20}, "Curve") && itemPlacer) itemPlacer->SetMode("Curved!");
}

} // namespace game::roads
