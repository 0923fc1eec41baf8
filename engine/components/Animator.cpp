/*
 * Steps a state machine and poses the objects its clips name. Each advance takes the first listed
 * transition whose source and conditions fit, adds the frame time and hands the state's clip to
 * apply, which samples the tracks and writes local transforms. Triggers and bools persist between
 * calls; advance removes just the trigger of the transition it takes.
 */
#include "engine/components/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace eng {

bool Animator::getBool(std::string_view name) const {
    auto it = bools_.find(std::string(name));
    return it != bools_.end() && it->second;
}

const std::string& Animator::state() const {
    static const std::string none;
    if (!state_.empty()) return state_;
    return controller ? controller->initialState : none;
}

bool Animator::conditionsHold(const AnimatorTransition& t) const {
    if (!t.trigger.empty() && !triggers_.count(t.trigger)) return false;
    if (!t.boolName.empty() && getBool(t.boolName) != t.boolValue) return false;
    // With neither a trigger nor a bool named the answer is false, so a transition without
    // conditions never fires.
    return !t.trigger.empty() || !t.boolName.empty();
}

void Animator::advance(float dt) {
    if (!controller) return;
    if (state_.empty()) state_ = controller->initialState;
    for (const auto& t : controller->transitions) {
        // A transition into the current state is skipped before its trigger is looked at, so that
        // trigger stays pending.
        if ((t.from != "*" && t.from != state_) || t.to == state_) continue;
        if (!conditionsHold(t)) continue;
        if (!t.trigger.empty()) triggers_.erase(t.trigger);
        state_ = t.to;
        stateTime_ = 0.0f;
        break;
    }
    stateTime_ += dt;
    auto it = controller->states.find(state_);
    if (it == controller->states.end()) return;
    const AnimationClip& clip = it->second;
    float t = stateTime_;
    // Only the local time wraps: with length 2, a stateTime_ of 5.5 samples at 1.5. Without
    // looping, sampleTrack holds the last key.
    if (clip.loop && clip.length > 0.0f) t = std::fmod(t, clip.length);
    apply(clip, t);
}

void Animator::apply(const AnimationClip& clip, float t) {
    for (const auto& track : clip.tracks) {
        if (track.keys.empty()) continue;
        Transform* target = &transform();
        if (!track.path.empty()) target = transform().find(track.path);
        if (!target) continue;
        const AnimationKey k = sampleTrack(track, t);
        target->setLocalPosition(k.position);
        target->setLocalEulerAngles(k.euler);
        target->setLocalScale(k.scale);
    }
}

AnimationKey sampleTrack(const AnimationTrack& track, float t) {
    const auto& keys = track.keys;
    // Needs at least one key, which apply checks before calling.
    if (t <= keys.front().time) return keys.front();
    if (t >= keys.back().time) return keys.back();
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        const AnimationKey& a = keys[i - 1];
        const AnimationKey& b = keys[i];
        const float span = b.time - a.time;
        // Keys at 1 and 3 with t = 1.5 give f = 0.25 and s = 0.156.
        const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
        // Smooth in and out so carousels glide rather than jerk.
        const float s = f * f * (3.0f - 2.0f * f);
        return AnimationKey{t, glm::mix(a.position, b.position, s), glm::mix(a.euler, b.euler, s),
                            glm::mix(a.scale, b.scale, s)};
    }
    return keys.back();
}

} // namespace eng
