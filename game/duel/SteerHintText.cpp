/*
 * Picks the steering line from the stored control mode and the kind of the last press, and
 * rewrites the label only when either changes.
 */
#include "game/duel/SteerHintText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/store/SettingsStore.h"
#include "game/common/KeyHints.h"
#include "game/state/StoredKeys.h"

namespace game {

void SteerHintText::update() {
    eng::Label* shown = label ? label.get() : object().get<eng::Label>();
    if (!shown) return;
    const int controls = store().getInt(keys::kControls);
    // Other values keep the mode last shown, as the rider's control-mode step does.
    const int tilt = controls == 1 ? 1 : controls == 0 ? 0 : (shownTilt_ < 0 ? 0 : shownTilt_);
    const int touch = input().lastPressByTouch() ? 1 : 0;
    // Both remembered values start at -1, so the first update that finds a label always writes it.
    if (tilt == shownTilt_ && touch == shownTouch_) return;
    shownTilt_ = tilt;
    shownTouch_ = touch;
    shown->text = common::keyHintsFor(tilt ? tiltText : buttonsText, touch != 0);
}

} // namespace game
