#pragma once
// Texture scroller along the texture's vertical axis: the main texture offset of the
// object's own material follows the game clock (still while the time scale is 0).
#include "engine/components/Renderer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class textureMove : public eng::Behaviour {
public:
    float scrollSpeed = 0.5f;     ///< texture heights per second of game clock
    eng::Ref<eng::Renderer> rend; ///< the object's own renderer, found at start-up

    /// Finds the renderer and gives it its own material instance.
    void start() override;
    /// "_MainTex" offset = (0, -(game clock x scrollSpeed)).
    void update() override;

private:
    eng::MaterialPtr shared_;
};

} // namespace game
