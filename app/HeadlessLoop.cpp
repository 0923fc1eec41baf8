#include "app/HeadlessLoop.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/ImmediateGui.h"

namespace app {

namespace {
constexpr long long kDefaultHeadlessFrames = 60 * 60; // one minute at 60 frames per second
}

int runHeadless(eng::Engine& engine, const Options& options) {
    const float dt = 1.0f / static_cast<float>(options.fps > 0 ? options.fps : 60);
    const long long frames = options.frames > 0 ? options.frames : kDefaultHeadlessFrames;
    eng::RecordingGui gui;
    engine.setGui(&gui);
    using Clock = std::chrono::steady_clock;
    double totalUs = 0, worstUs = 0;
    long long ran = 0;
    for (; ran < frames && !engine.quitRequested(); ++ran) {
        const auto t0 = Clock::now();
        engine.frame(dt);
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
        totalUs += us;
        if (us > worstUs) worstUs = us;
    }
    std::printf("scene=%d frames=%lld frame_us_mean=%.1f frame_us_worst=%.1f\n",
                engine.scene() ? engine.scene()->buildIndex() : -1, ran, ran ? totalUs / ran : 0.0, worstUs);
    engine.setGui(nullptr);
    return 0;
}

} // namespace app
