#pragma once
// A short on-screen notice: one line on a banner at the top of the screen, gone after a
// few seconds of real time (a paused or slowed world does not hold it). A new notice
// replaces the one showing. Used where a button cannot do what it says yet.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"

namespace game {

/// Real seconds a notice stays.
inline constexpr float kNoticeSeconds = 2.5f;

/// Shows `text` as the scene's notice, object "Notice" on top of its interface.
void showNotice(eng::Scene& scene, std::string text);

/// Removes its object once its time is up.
class NoticeTimer : public eng::Behaviour {
public:
    float secondsLeft = kNoticeSeconds;
    void update() override;
};

} // namespace game
