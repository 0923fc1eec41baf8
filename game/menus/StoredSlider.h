#pragma once
// A settings slider bound to a stored float: it shows the stored value when it starts and
// writes the value back whenever the player drags it.
#include <string_view>

#include "engine/components/Slider.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class StoredSlider : public eng::Behaviour {
public:
    eng::Ref<eng::Slider> slider;
    std::string_view key;  ///< a float key of StoredKeys.h
    float fallback = 0.0f; ///< the value shown while the key is absent

    void start() override;
    /// After the pointer moved it: the new value stored.
    void lateUpdate() override;
};

} // namespace game
