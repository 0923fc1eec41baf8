#pragma once
// Sounds that carry information are also shown: each time a scene's sound with a caption
// (eng::AudioSource::caption) starts, its caption shows on a strip low in the middle of the
// screen for a moment (real time), the newest replacing the one showing. It sits on every
// scene's canvas (interface::canvas).
#include <cstdint>
#include <unordered_map>

#include "engine/components/AudioSource.h"
#include "engine/components/Label.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

/// Real seconds a caption stays.
inline constexpr float kCaptionSeconds = 1.5f;

class SoundCaptions : public eng::Behaviour {
public:
    eng::ObjectRef strip;      ///< shown while a caption is up
    eng::Ref<eng::Label> text; ///< the caption

    /// Notes the sounds already playing, so only later starts show.
    void start() override;
    /// Shows the caption of each captioned sound that started since the last frame.
    void lateUpdate() override;

private:
    std::unordered_map<const eng::AudioSource*, std::uint32_t> seen_;
    float left_ = 0.0f;
};

/// The caption of a sound by its clip, for the sounds whose meaning is the clip's own
/// ("disc", "powerup", "rewind"); empty for the rest.
[[nodiscard]] const char* captionForClip(std::string_view clip);

} // namespace game
