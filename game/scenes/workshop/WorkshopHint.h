#pragma once
// The workshop's hint line: how to lay a road in the mode in use, in the words of the
// player's hands. Until the first press it names neither clicks nor taps; after it, a
// finger on the screen gets taps and a second finger, a mouse gets clicks and the right
// button.
#include "engine/components/Label.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game::roads {
class ItemPlacer;
} // namespace game::roads

namespace game::scenes::workshop {

class WorkshopHint : public eng::Behaviour {
public:
    eng::Ref<eng::Label> text;
    eng::Ref<roads::ItemPlacer> placer;

    void update() override;

private:
    bool pressed_ = false; ///< the player has pressed something: we know their hands
};

} // namespace game::scenes::workshop
