#pragma once
// A headless world for tests: an engine on a memory store, a scene built by the test,
// and frames run by hand with a fixed frame time.
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/ImmediateGui.h"
#include "engine/store/MemoryStore.h"

namespace testing_support {

struct Headless {
    eng::MemoryStore store;
    eng::Engine engine{store, 1};
    eng::RecordingGui gui;

    Headless() {
        engine.log().capture(true);
        engine.log().setSink({});
        engine.setGui(&gui);
    }
    /// Registers `build` as scene `index` and loads it now.
    eng::Scene& load(std::function<void(eng::Scene&)> build, int index = 0) {
        engine.registerScene(index, "test", std::move(build));
        engine.loadSceneNow(index);
        return *engine.scene();
    }
    void run(int frames, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) engine.frame(dt);
    }
    eng::Scene& scene() { return *engine.scene(); }
};

} // namespace testing_support
