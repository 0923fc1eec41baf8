/*
 * Picks one of six fixed lines per update from whether a press has been seen, whether the last one
 * was a touch, and whether the placer lays curves.
 */
#include "game/scenes/workshop/WorkshopHint.h"

#include "engine/core/Input.h"
#include "game/common/RefActions.h"
#include "game/roads/ItemPlacer.h"

namespace game::scenes::workshop {

void WorkshopHint::update() {
    const eng::Input& in = input();
    // Latches, so the neutral wording never returns; touch or mouse is still read afresh below.
    pressed_ = pressed_ || in.mouseButtonDown(0) || in.mouseButtonDown(1) || in.lastPressByTouch();
    // With no placer set, the two-point wording is used.
    const bool curve = placer && placer->Kind == roads::RoadKind::Curve;
    const char* line = nullptr;
    if (!pressed_)
        line = curve ? "Pick a start, a point to bend through and an end to lay a curve"
                     : "Pick two points on the ground to lay a road";
    else if (in.lastPressByTouch())
        line = curve ? "Tap a start, a bend and an end to lay a curve - a second finger cancels"
                     : "Tap the ground twice to lay a road - a second finger cancels";
    else
        line = curve ? "Click a start, a bend and an end to lay a curve - right click cancels"
                     : "Click the ground twice to lay a road - right click cancels";
    // Assigns only when the wording changes; an unset label is skipped.
    if (text && text->text != line) text->text = line;
}

} // namespace game::scenes::workshop
