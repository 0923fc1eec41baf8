#pragma once
// The "Road Type" panel of the immediate-mode interface: two buttons that report a mode
// choice to the placement tool ("Straight!" or "Curved!"). The button of the mode in use is
// framed. Laid out, like the rest of the interface, for a screen 450 pixels high
// and scaled to the screen (on a narrow screen, to a part of its width), so that on a phone
// each button is a thumb's size; the panel's caption is sized by its height, and the panel
// is wide enough for it. Nothing is drawn on a portrait screen, which the "turn your
// device" card covers.
#include "engine/core/Behaviour.h"
#include "engine/core/ImmediateGui.h"
#include "engine/core/Ref.h"

namespace game::roads {

class ItemPlacer;

class GUITest : public eng::Behaviour {
public:
    eng::Ref<ItemPlacer> itemPlacer;

    void onGui(eng::ImmediateGui& gui) override;

    /// The panel's rectangles on a screen of `width` x `height` pixels.
    struct Layout {
        eng::GuiRect panel, straight, curve;
    };
    [[nodiscard]] static Layout layoutFor(int width, int height);
};

} // namespace game::roads
