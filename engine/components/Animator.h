#pragma once
// Animation state machines: states play keyframed clips on the object and its children;
// transitions fire on triggers and bools the game sets.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

struct AnimationKey {
    float time = 0.0f;
    Vec3 position{0.0f};
    Vec3 euler{0.0f};
    Vec3 scale{1.0f};
};

/// Keys for one object: "" is the animator's own object, else a child path ("Bike3").
struct AnimationTrack {
    std::string path;
    std::vector<AnimationKey> keys;
};

struct AnimationClip {
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

struct AnimatorTransition {
    /// Source state; "*" means any state.
    std::string from;
    std::string to;
    /// Trigger that fires it (consumed when taken); empty: no trigger needed.
    std::string trigger;
    /// Bool that must hold `boolValue`; empty: no bool condition.
    std::string boolName;
    bool boolValue = true;
};

struct AnimatorController {
    std::string initialState;
    std::unordered_map<std::string, AnimationClip> states;
    std::vector<AnimatorTransition> transitions;
};

class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;

    void setTrigger(std::string_view name) { triggers_.insert(std::string(name)); }
    void resetTrigger(std::string_view name) { triggers_.erase(std::string(name)); }
    void setBool(std::string_view name, bool v) { bools_[std::string(name)] = v; }
    [[nodiscard]] bool getBool(std::string_view name) const;
    [[nodiscard]] bool triggerPending(std::string_view name) const { return triggers_.count(std::string(name)) != 0; }
    /// The state being played (the initial state before the first frame).
    [[nodiscard]] const std::string& state() const;
    [[nodiscard]] float stateTime() const { return stateTime_; }

    /// Takes at most one transition, then advances and applies the current clip.
    void advance(float dt);

private:
    bool conditionsHold(const AnimatorTransition& t) const;
    void apply(const AnimationClip& clip, float t);

    std::string state_;
    float stateTime_ = 0.0f;
    std::set<std::string> triggers_;
    std::unordered_map<std::string, bool> bools_;
};

/// Samples a track at time t (clamped to its keys).
AnimationKey sampleTrack(const AnimationTrack& track, float t);

} // namespace eng
