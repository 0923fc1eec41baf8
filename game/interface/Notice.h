#pragma once
// A short on-screen notice: one line on a banner at the top of the screen, gone after a
// few seconds of real time (a paused or slowed world does not hold it). A new notice
// replaces the one showing. Used where a button cannot do what it says yet.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"

namespace eng {
class Engine;
} // namespace eng

namespace game {

/// Real seconds a notice stays.
inline constexpr float kNoticeSeconds = 2.5f;
/// Real seconds the first scene's notice on the session stays.
inline constexpr float kSessionNoticeSeconds = 6.0f;

/// Shows `text` as the scene's notice, object "Notice" on top of its interface.
void showNotice(eng::Scene& scene, std::string text, float seconds = kNoticeSeconds);

/// Shows `text` as the notice of the first scene the engine loads (a word on the session,
/// such as playing without saving), for longer than a button's notice.
void showNoticeOnFirstScene(eng::Engine& engine, std::string text);

/// Removes its object once its time is up.
class NoticeTimer : public eng::Behaviour {
public:
    float secondsLeft = kNoticeSeconds;
    void update() override;
};

} // namespace game
