#pragma once
// Texture scroller along a chosen direction: the main texture offset of the object's own
// material follows the game clock.
#include "engine/components/Renderer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class textureBody : public eng::Behaviour {
public:
    float scrollSpeed = 0.5f;     ///< texture lengths per second of game clock
    float xrot = 0.0f;            ///< share of the scroll along the texture's u axis
    float yrot = 0.0f;            ///< share along v
    eng::Ref<eng::Renderer> rend; ///< the object's own renderer, found at start-up

    /// Finds the renderer and gives it its own material instance.
    void start() override;
    /// "_MainTex" offset = (xrot, yrot) x -(game clock x scrollSpeed).
    void update() override;

private:
    eng::MaterialPtr shared_;
};

} // namespace game
