#pragma once
// The tilt part of the settings panel: "CALIBRATE TILT" takes the way the player holds the
// phone now as level ("tiltzero"), "INVERT TILT" turns tilt steering round ("inverttilt"),
// and the two captions say what is set.
#include "engine/components/Label.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class TiltSettings : public eng::Behaviour {
public:
    eng::Ref<eng::Label> calibrateCaption; ///< "CALIBRATE TILT" / "TILT ZERO SET"
    eng::Ref<eng::Label> invertCaption;    ///< "INVERT TILT: OFF" / "... ON"

    /// The device's sideways reading now becomes the zero point.
    void Calibrate();
    /// Flips the inversion.
    void ToggleInvert();
    /// Captions from the store.
    void lateUpdate() override;
};

} // namespace game
