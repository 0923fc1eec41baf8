#include "app/WindowLoop.h"

#include "engine/render/Gl.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "app/StateLines.h"
#include "engine/audio/AudioOutput.h"
#include "engine/components/Renderer.h"
#include "engine/components/UiRect.h"
#include "engine/core/Aside.h"
#include "engine/core/Engine.h"
#include "engine/platform/DeviceInput.h"
#include "engine/platform/DriverWarmup.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/FrameClock.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/FrameStats.h"
#include "engine/platform/LetterboxTarget.h"
#include "engine/platform/MallocArenas.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/SdlDevices.h"
#include "engine/platform/StartupTrace.h"
#include "engine/platform/VirtualGamepad.h"
#include "engine/platform/Window.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/ImGuiImmediate.h"
#include "engine/ui/ImGuiLayer.h"
#include "engine/ui/UiLayout.h"
#include "game/autopilot/AttractPilot.h"
#include "game/scenes/ModeTable.h"

namespace app {

namespace {

/// True when the environment variable is set to "1".
bool envFlag(const char* name) {
    const char* v = std::getenv(name);
    return v && std::strcmp(v, "1") == 0;
}

/// The cold-start benchmark reads when the first frame was presented (wall clock, ns).
void printFirstFrameStamp() {
    glFinish();
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::printf("first_frame_ns=%lld\n", static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
    std::fflush(stdout);
}

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point t) { return std::chrono::duration<double>(t.time_since_epoch()).count(); }

/// Everything the loop owns besides the window, in tear-down order.
struct Front {
    eng::ImGuiLayer ui;
    eng::LetterboxTarget letterbox;
    std::unique_ptr<eng::ImGuiImmediate> immediate;
    eng::SceneRenderer renderer;
    bool have3d = false;
    eng::SdlDevices devices;
    std::unique_ptr<eng::VirtualGamepad> virtualPad; // after the devices: it goes while their SDL is up
    eng::DeviceInput input{&devices};
    eng::AudioOutput audio{eng::AudioOutput::Synthesis::Background};
};

struct BenchSamples {
    std::vector<double> frameMs;
    // With NITRO_BENCH_PHASES=1 each phase ends with glFinish and is timed on its own.
    bool phases = false;
    std::vector<double> logicMs, sceneMs, uiMs, presentMs;
    long long sceneCalls = 0, uiCalls = 0, uiVertices = 0;
    int maxCalls = 0;
};

/// The slowest frame after the first (0 with fewer than two).
double worstAfterFirst(const std::vector<double>& frameMs) {
    return frameMs.size() < 2 ? 0.0 : *std::max_element(frameMs.begin() + 1, frameMs.end());
}

void printBench(eng::Engine& engine, const BenchSamples& b, int w, int h, const Options& o) {
    const eng::FrameFigures f = eng::frameFigures(b.frameMs);
    const double n = b.frameMs.empty() ? 1.0 : static_cast<double>(b.frameMs.size());
    const eng::Scene* scene = engine.scene();
    std::printf("bench_render scene=%d frames=%zu width=%d height=%d median_ms=%.2f p99_ms=%.2f mean_ms=%.2f "
                "worst_ms=%.2f draw_calls=%.1f scene_draw_calls=%.1f ui_draw_calls=%.1f max_draw_calls=%d "
                "ui_vertices=%.0f fps_step=%d first_ms=%.2f worst_later_ms=%.2f\n",
                scene ? scene->buildIndex() : -1, b.frameMs.size(), w, h, f.median, f.p99, f.mean, f.worst,
                static_cast<double>(b.sceneCalls + b.uiCalls) / n, static_cast<double>(b.sceneCalls) / n,
                static_cast<double>(b.uiCalls) / n, b.maxCalls, static_cast<double>(b.uiVertices) / n,
                o.fps > 0 ? o.fps : 60, b.frameMs.empty() ? 0.0 : b.frameMs.front(), worstAfterFirst(b.frameMs));
    if (b.phases)
        std::printf("bench_phases logic_ms=%.2f scene_ms=%.2f ui_ms=%.2f present_ms=%.2f\n",
                    eng::frameFigures(b.logicMs).median, eng::frameFigures(b.sceneMs).median,
                    eng::frameFigures(b.uiMs).median, eng::frameFigures(b.presentMs).median);
    std::fflush(stdout);
}

/// The procedural textures the scene's renderers name, each once.
std::vector<std::string> textureNames(eng::Scene& scene) {
    std::vector<std::string> names;
    for (eng::Renderer* r : scene.all<eng::Renderer>())
        if (r->material && !r->material->texture.empty() &&
            std::find(names.begin(), names.end(), r->material->texture) == names.end())
            names.push_back(r->material->texture);
    return names;
}

void openSound(eng::AudioOutput& audio) {
    std::string note;
    if (!audio.open(note)) std::fprintf(stderr, "nitrorider: %s\n", note.c_str());
}

double msSince(Clock::time_point& t) {
    const auto now = Clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - t).count();
    t = now;
    return ms;
}

} // namespace

bool needsWindow(const Options& o) { return !o.screenshot.empty() || o.benchRender > 0; }

namespace {

/// One window run: what start-up made, in tear-down order (the warm-up finishes before the
/// window closes; the scene build joins before the front end goes).
struct WindowRun {
    eng::Engine& engine;
    const Options& o;
    bool bench;
    std::unique_ptr<eng::Window> window;
    eng::DriverWarmup warmup;
    std::unique_ptr<Front> front = std::make_unique<Front>();
    std::future<bool> built;
    std::unique_ptr<eng::EventPump> pump;
    std::unique_ptr<game::autopilot::AttractPilot> attract; ///< with --autopilot
    BenchSamples samples;
    bool stateLines = stateLinesWanted();
    bool firstFrameStamp = envFlag("NITRO_FIRST_FRAME");
    bool soundTried = false;
    bool startTransientsFreed = false;
    int status = 0;
};

/// Makes the 3D view's and the interface's GL objects and readies the 3D view's programs
/// for the first frame (llvmpipe compiles each program's variants at their first draw),
/// the 3D view first: meanwhile the font atlas and the scene may still be on their worker
/// threads. The interface's two programs are left to the first frame: their compile there
/// runs while the GL's threads fill the 3D view's pixels (readied here, the first frame
/// was no shorter and the start a few milliseconds longer).
bool startRenderer(WindowRun& run, std::string& error) {
    Front& front = *run.front;
    const int w = run.window->drawableWidth(), h = run.window->drawableHeight();
    std::string renderError;
    front.have3d = front.renderer.init(renderError);
    eng::startupMark("renderer-programs");
    // Particles are readied too, though the first frame seldom shows any: readied in a
    // later frame, their compile made it twice as long as the rest (it shares the cores
    // with the sound's synthesis then).
    if (front.have3d) front.renderer.warmUp(run.engine.quality().level, w, h);
    else std::fprintf(stderr, "nitrorider: 3D view off: %s\n", renderError.c_str());
    eng::startupMark("renderer-init");
    std::string note;
    if (!front.ui.init(error, note)) return false;
    if (!note.empty()) std::fprintf(stderr, "nitrorider: %s\n", note.c_str());
    eng::startupMark("ui-init");
    front.immediate = std::make_unique<eng::ImGuiImmediate>(front.ui);
    return true;
}

/// While this thread connects to the display and opens the window, worker threads warm
/// the GL driver, bake the font atlas, and build the start scene and paint its textures
/// (nothing else touches the engine until that is joined; a scene built for a window that
/// then fails to open is replaced by the caller's next load).
bool startUp(WindowRun& run, std::string& error) {
    eng::Engine& engine = run.engine;
    const Options& o = run.o;
    run.front->ui.prepareFonts();
    engine.screen() = {o.windowWidth, o.windowHeight}; // the window's drawable size from the first frame on
    run.built = eng::startAside([&engine, &o] {
        const bool loaded = engine.loadSceneNow(o.scene);
        if (loaded) eng::prepareProceduralTextures(textureNames(*engine.scene()));
        eng::startupMark("scene-built");
        return loaded;
    });
    eng::WindowOptions wo;
    wo.width = o.windowWidth;
    wo.height = o.windowHeight;
    wo.fullscreen = o.fullscreen;
    wo.vsync = !run.bench; // the benchmark measures the work, not the display's pace
    wo.beforeDriver = [&run] { run.warmup.waitUntilWarm(); };
    run.window = eng::Window::open(wo, error);
    if (!run.window) return false; // the future joins the build
    eng::startupMark("window-open");

    Front& front = *run.front;
    if (!startRenderer(run, error)) return false;
    run.built.get();
    eng::startupMark("scene-loaded");
    run.pump = std::make_unique<eng::EventPump>(*run.window, front.input, &front.devices);
    run.window->onFocusLost([&front] { front.input.focusLost(); });
    if (o.autopilot) {
        run.attract = std::make_unique<game::autopilot::AttractPilot>();
        engine.addInputSource(*run.attract); // polled before the devices, a person's hands after it
    }
    engine.addInputSource(front.input);
    engine.setGui(front.immediate.get());
    const char* phaseEnv = std::getenv("NITRO_BENCH_PHASES");
    run.samples.phases = run.bench && phaseEnv && std::strcmp(phaseEnv, "1") == 0;
    return true;
}

/// With NITRO_BENCH_PHASES=1, ends a phase with glFinish and records its time.
void phase(WindowRun& run, std::vector<double>& into, Clock::time_point& t) {
    if (!run.samples.phases) return;
    glFinish();
    into.push_back(msSince(t));
}

/// With NITRO_VIRTUAL_PAD=PATH, a scripted session's gamepad (engine/platform/VirtualGamepad.h).
void attachVirtualPad(Front& front) {
    const char* path = std::getenv("NITRO_VIRTUAL_PAD");
    if (!path || !*path) return;
    std::string error;
    front.virtualPad = eng::VirtualGamepad::attach(path, error);
    if (!front.virtualPad) std::fprintf(stderr, "nitrorider: %s\n", error.c_str());
}

/// Once the first frame is on screen: sound is synthesised (its device opens when the bank
/// is ready; sounds started meanwhile begin then) and input devices open.
void openDevicesLate(WindowRun& run, long long frame) {
    if (frame == 2) {
        run.front->audio.startSynthesis();
        run.front->devices.open(); // gamepads and the accelerometer
        attachVirtualPad(*run.front);
    }
    if (!run.soundTried && !run.bench && run.front->audio.ready()) {
        openSound(run.front->audio);
        run.soundTried = true;
    }
    // With the sound synthesised the start-up's scratch is all freed (the scene build's,
    // the synthesis's): its pages go back to the system (half a millisecond, once).
    if (!run.startTransientsFreed && frame >= 2 && run.front->audio.ready()) {
        eng::returnFreeMemory();
        run.startTransientsFreed = true;
    }
}

/// Binds where the frame is drawn: the window, or the letterbox's picture of the game box.
void bindFrameTarget(Front& front, bool letterboxed, int w, int h) {
    if (!letterboxed || !front.letterbox.bind(w, h)) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
}

/// The 3D view (or the sky colour without one), then the interface, `w` x `h` (the game
/// box; a letterboxed one is then copied into the window).
void drawFrame(WindowRun& run, long long frame, int w, int h, Clock::time_point& tp) {
    Front& front = *run.front;
    const int windowW = run.window->drawableWidth(), windowH = run.window->drawableHeight();
    const eng::GameBox box = run.window->gameBox();
    const bool letterboxed = box.letterboxed(windowW, windowH);
    bindFrameTarget(front, letterboxed, w, h);
    eng::Scene* scene = run.engine.scene();
    if (front.have3d && scene) {
        front.renderer.render(*scene, run.engine, w, h);
    } else {
        const eng::Vec3 sky = scene ? scene->renderSettings.skyColor : eng::Vec3(0.1f);
        glClearColor(sky.r, sky.g, sky.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    phase(run, run.samples.sceneMs, tp);
    glFlush(); // a GL that rasterises on worker threads draws the 3D view while the interface is built
    if (frame == 1) eng::startupMark("first-3d");
    bindFrameTarget(front, letterboxed, w, h);
    if (scene) front.ui.drawInterface(eng::UiLayout::build(*scene, run.engine.screen()));
    front.ui.render();
    if (letterboxed) front.letterbox.present(box, windowW, windowH);
    phase(run, run.samples.uiMs, tp);
    if (frame == 1) eng::startupMark("first-ui");
}

/// The benchmark's figures of one finished frame.
void sampleBenchFrame(WindowRun& run, Clock::time_point t0, Clock::time_point& tp) {
    BenchSamples& b = run.samples;
    Front& front = *run.front;
    glFinish();
    if (b.phases) b.presentMs.push_back(msSince(tp));
    b.frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    const int sceneCalls = front.have3d ? front.renderer.stats().drawCalls : 1;
    b.sceneCalls += sceneCalls;
    b.uiCalls += front.ui.drawCalls();
    b.uiVertices += front.ui.vertices();
    b.maxCalls = std::max(b.maxCalls, sceneCalls + front.ui.drawCalls());
}

/// Writes the screenshot of the last frame; a failure sets the exit status.
void takeScreenshot(WindowRun& run, int w, int h) {
    std::string shotError;
    if (eng::writeScreenshot(run.o.screenshot, w, h, shotError)) return;
    std::fprintf(stderr, "nitrorider: %s\n", shotError.c_str());
    run.status = 1;
}

/// Real-time frames wait out the display's refresh when vsync does not hold; fixed-step
/// runs (--fps) and the benchmark run as fast as the display lets them, as they always did;
/// a browser's window waits for the display in its swap.
void paceFrame(WindowRun& run, eng::FramePacer& pacer) {
    if (run.bench || run.o.fps > 0 || run.window->pacesFrames()) return;
    const double wait = pacer.presented(seconds(Clock::now()));
    if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

/// The steps of this display frame. With none due yet (a display faster than 60 Hz),
/// a browser waits for its next animation frame (nothing drawn, the picture stays), the
/// desktop for the next step.
eng::FrameSteps dueSteps(WindowRun& run, eng::FrameClock& clock) {
    eng::FrameSteps steps = clock.next(seconds(Clock::now()));
    while (steps.count == 0) {
        if (run.window->pacesFrames()) run.window->swap();
        else std::this_thread::sleep_for(std::chrono::duration<double>(steps.wait));
        steps = clock.next(seconds(Clock::now()));
    }
    return steps;
}

/// The engine's frames of one display frame, each in the interface's frame of its own;
/// the last one's interface is drawn. A press of the pointer goes to the first.
void runSteps(WindowRun& run, const eng::FrameSteps& steps, int w, int h) {
    Front& front = *run.front;
    const eng::DeviceInput::Pointer pointer = front.input.takePointer();
    for (int i = 0; i < steps.count; ++i) {
        front.ui.beginFrame(w, h, steps.seconds, pointer.position, pointer.held, pointer.wentDown && i == 0);
        run.engine.frame(steps.seconds);
        front.immediate->endFrame();
        if (i + 1 == steps.count || run.engine.quitRequested()) break;
        front.ui.endUndrawn();
    }
}

/// One display frame: events, the engine's frames, sound, drawing, present (the front
/// end's part D of the frame in engine/core/Engine.h). True when it was the last one.
bool windowFrame(WindowRun& run, eng::FrameClock& clock, long long frame, long long lastFrame) {
    Front& front = *run.front;
    eng::Engine& engine = run.engine;
    openDevicesLate(run, frame);
    const eng::FrameSteps steps = dueSteps(run, clock);
    const auto t0 = Clock::now();
    auto tp = t0;
    if (front.virtualPad) front.virtualPad->poll();
    const bool closed = !run.pump->pump();
    const eng::GameBox box = run.window->gameBox(); // the game's screen: the window, or a box across it
    const int w = box.width, h = box.height;
    engine.screen() = {w, h, run.window->pixelsPerPoint().y};

    runSteps(run, steps, w, h);
    front.audio.frame(engine.scene(), engine.audio().masterVolume, steps.seconds * static_cast<float>(steps.count));
    phase(run, run.samples.logicMs, tp);
    if (frame == 1) eng::startupMark("first-logic");
    drawFrame(run, frame, w, h, tp);

    if (run.stateLines) printStateLine(engine, frame);
    const bool last = closed || engine.quitRequested() || (lastFrame > 0 && frame >= lastFrame);
    if (last && !run.o.screenshot.empty())
        takeScreenshot(run, run.window->drawableWidth(), run.window->drawableHeight());
    run.window->swap();
    if (frame == 1 && run.firstFrameStamp) printFirstFrameStamp();
    if (frame == 1) run.warmup.release(); // its context and display go while frame 2 is made
    if (run.bench) sampleBenchFrame(run, t0, tp);
    return last;
}

void shutDown(WindowRun& run) {
    if (run.attract) run.engine.removeInputSource(*run.attract);
    run.engine.removeInputSource(run.front->input);
    run.engine.setGui(nullptr);
    run.front->audio.close();
    run.front->renderer.shutdown();
    run.front->letterbox.release();
    run.front->ui.shutdown();
    run.front.reset();
}

} // namespace

std::optional<int> runWindowed(eng::Engine& engine, const Options& o, std::string& error) {
    WindowRun run{.engine = engine, .o = o, .bench = o.benchRender > 0};
    if (!startUp(run, error)) return std::nullopt;
    eng::FrameClock clock(run.bench ? (o.fps > 0 ? o.fps : 60) : o.fps);
    eng::FramePacer pacer(run.window->refreshRate());
    const long long lastFrame = run.bench ? o.benchRender : o.frames;
    for (long long frame = 1; !windowFrame(run, clock, frame, lastFrame); ++frame) {
        if (!run.bench && run.window->minimized())
            std::this_thread::sleep_for(std::chrono::milliseconds(30)); // nobody sees it
        paceFrame(run, pacer);
    }
    if (run.bench) printBench(engine, run.samples, run.window->drawableWidth(), run.window->drawableHeight(), o);
    shutDown(run);
    return run.status;
}

} // namespace app
