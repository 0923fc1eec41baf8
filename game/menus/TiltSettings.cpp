/*
 * Keeps the tilt zero and the inversion flag in the settings store and rebuilds both captions from
 * it on each late update, so neither button has to refresh its own text.
 */
#include "game/menus/TiltSettings.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/store/SettingsStore.h"
#include "game/common/RefActions.h"
#include "game/state/StoredKeys.h"

namespace game {

void TiltSettings::Calibrate() { store().setFloat(keys::kTiltZero, input().rawAcceleration().x); }

void TiltSettings::ToggleInvert() { store().setInt(keys::kInvertTilt, store().getInt(keys::kInvertTilt) == 1 ? 0 : 1); }

void TiltSettings::lateUpdate() {
    // A stored zero within 0.0001 of 0 counts as not set.
    const bool zeroSet = std::abs(store().getFloat(keys::kTiltZero)) > 1e-4f;
    common::setText(calibrateCaption, zeroSet ? "TILT ZERO SET - AGAIN?" : "CALIBRATE TILT");
    common::setText(invertCaption, store().getInt(keys::kInvertTilt) == 1 ? "INVERT TILT: ON" : "INVERT TILT: OFF");
}

} // namespace game
