#pragma once
// An input source for tests and demos: changes to the input scheduled for given frames.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"

namespace eng {

class ScriptedInput : public InputSource {
public:
    using Step = std::function<void(Input&)>;

    /// Runs `step` at the start of engine frame `frame` (the engine's frame count).
    void at(std::uint64_t frame, Step step) { steps_.emplace(frame, std::move(step)); }
    /// Runs `step` at the start of the next frame.
    void next(Step step) { pendingNext_.push_back(std::move(step)); }
    /// Holds a key from `from` up to (not including) frame `until`.
    void holdKey(Key k, std::uint64_t from, std::uint64_t until) {
        at(from, [k](Input& in) { in.setKey(k, true); });
        at(until, [k](Input& in) { in.setKey(k, false); });
    }
    [[nodiscard]] bool empty() const { return steps_.empty() && pendingNext_.empty(); }

    void poll(Engine& engine) override {
        Input& in = engine.input();
        for (auto& s : pendingNext_) s(in);
        pendingNext_.clear();
        const std::uint64_t frame = engine.time().frameCount;
        while (!steps_.empty() && steps_.begin()->first <= frame) {
            auto node = steps_.extract(steps_.begin());
            node.mapped()(in);
        }
    }

private:
    std::multimap<std::uint64_t, Step> steps_;
    std::vector<Step> pendingNext_;
};

} // namespace eng
