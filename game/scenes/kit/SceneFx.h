#pragma once
// Small scene-side effects that the game's behaviours leave to the scene data: a sound or a
// particle burst each time an object is shown again (the crash, a boost starting, the
// magnet bar appearing, the teleport flight, the new-best banner).
#include "engine/components/AudioSource.h"
#include "engine/components/ParticleEffect.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Plays `sound` and `burst` on the first frame its object is shown after being hidden.
class PlayWhenShown : public eng::Behaviour {
public:
    eng::Ref<eng::AudioSource> sound;    ///< played from its start, or empty
    eng::Ref<eng::ParticleEffect> burst; ///< played, or empty

    /// Plays when the previous frame did not run this step (the object was hidden).
    void update() override;

private:
    std::uint64_t lastFrame_ = 0;
};

} // namespace game
