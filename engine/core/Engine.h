#pragma once
// The engine: services (time, input, random, log, store, device, ads), the registry of
// scenes by build index, and the frame loop. Headless by itself; the front end attaches a
// window, renderer, sound and devices around it as views and input sources.
//
// THE FRAME, the one place it is written down. Engine::frame runs A to C; a window run
// wraps it in the front end's D (app/WindowLoop.cpp), a headless run in nothing.
//
//   A. Engine
//      1. time advances (frame time = real seconds x time scale)
//      2. input: last frame's edges cleared, input sources polled in the order added
//         (devices, the autopilot), then the frame hooks (ad backends, device services)
//   B. Scene (Scene::runFrame)
//      1. start-up steps of behaviours added before this frame (object active)
//      2. world system Physics: the physics step, in fixed sub-steps
//      3. contact notifications of that step (trigger entries, then collisions)
//      4. per-frame steps (`update`)
//      5. timed routines whose waits are over
//      6. world systems Animation (state machines), Navigation (agents plan pending
//         paths and move), then Trails
//      7. late steps (the follow camera)
//      8. debug-drawing steps, while debug drawing is on (engine/core/DebugDraw.h; the
//         list is cleared as each frame starts)
//      9. immediate-mode interface passes
//   C. End of frame
//      1. destroys requested during the frame take effect
//      2. a requested scene load: the old scene (routines, systems, objects) is freed and
//         the new one built; its behaviours start in the next frame
//      3. changed stored values are handed to the store's writer
//   D. Front end, after the engine's frame: the interface is finished, sound is mixed
//      from the scene's sources, the 3D view and the interface are drawn, the frame is
//      presented.
//
// Objects and behaviours created during a frame act from the next frame on. A scene may
// only be replaced at C2: loadSceneNow called inside A or B logs one line and waits for C2.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdServices.h"
#include "engine/core/DebugDraw.h"
#include "engine/core/Device.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace eng {

class ImmediateGui;
class SettingsStore;

class Engine {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    explicit Engine(SettingsStore& store, std::uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Services ---------------------------------------------------------------------
    [[nodiscard]] Time& time() { return time_; }
    [[nodiscard]] Input& input() { return input_; }
    [[nodiscard]] Random& random() { return random_; }
    [[nodiscard]] Log& log() { return log_; }
    [[nodiscard]] SettingsStore& store() { return *store_; }
    [[nodiscard]] Screen& screen() { return screen_; }
    [[nodiscard]] AudioSettings& audio() { return audio_; }
    [[nodiscard]] InterfaceSettings& interfaceSettings() { return interface_; }
    [[nodiscard]] const InterfaceSettings& interfaceSettings() const { return interface_; }
    [[nodiscard]] Quality& quality() { return quality_; }
    [[nodiscard]] Clock& clock() { return clock_; }
    /// This frame's debug drawing (cleared as each frame starts).
    [[nodiscard]] DebugDraw& debugDraw() { return debugDraw_; }
    [[nodiscard]] Reachability& reachability() { return *reachability_; }
    [[nodiscard]] UrlOpener& urlOpener() { return *urlOpener_; }
    /// Null until the app installs an ad backend.
    [[nodiscard]] InterstitialService* interstitials() { return interstitials_; }
    [[nodiscard]] RewardedVideoService* rewardedVideos() { return rewarded_; }

    void setReachability(Reachability& r) { reachability_ = &r; }
    void setUrlOpener(UrlOpener& u) { urlOpener_ = &u; }
    void setAdServices(InterstitialService* i, RewardedVideoService* r) {
        interstitials_ = i;
        rewarded_ = r;
    }
    /// Input sources are polled in the order added, every frame.
    void addInputSource(InputSource& source) { sources_.push_back(&source); }
    void removeInputSource(InputSource& source);
    /// Called at the start of every frame after input (ad backends, device services).
    void addFrameHook(std::function<void(Engine&)> hook) { hooks_.push_back(std::move(hook)); }
    /// The immediate-mode pass implementation (ImGui in a window, a recorder headless).
    void setGui(ImmediateGui* gui) { gui_ = gui; }
    /// The immediate-mode pass in use, or nullptr; tools ask it what the pointer is over.
    [[nodiscard]] ImmediateGui* gui() const { return gui_; }

    // Scenes -----------------------------------------------------------------------
    void registerScene(int buildIndex, std::string name, SceneBuilder builder);
    [[nodiscard]] bool isRegistered(int buildIndex) const { return scenes_.count(buildIndex) != 0; }
    /// Requests a load at the end of this frame; an unknown index logs one debug line,
    /// tells the missing-scene handler, and the current scene stays.
    void loadScene(int buildIndex);
    /// Told of every loadScene of an index that is not registered (the game says so on
    /// screen); the current scene is still there when it is called.
    void setMissingSceneHandler(std::function<void(int buildIndex)> handler) { onMissingScene_ = std::move(handler); }
    /// Loads at once (start-up and tests); false for an unknown index. Called during a
    /// frame it frees nothing: it logs one line and the load happens at the end of the
    /// frame, like loadScene (and returns false: nothing is loaded yet).
    bool loadSceneNow(int buildIndex);
    [[nodiscard]] Scene* scene() { return scene_.get(); }
    /// Called as each scene load begins, before the scene is built (a recorder takes where
    /// the random source stands).
    void addSceneLoadingHook(std::function<void(int buildIndex)> hook) { loadingHooks_.push_back(std::move(hook)); }
    /// Told of every click of an on-screen button, by its object's name (a recorder keeps
    /// the ones that change how a run goes).
    void addClickHook(std::function<void(std::string_view name)> hook) { clickHooks_.push_back(std::move(hook)); }
    /// A button called `name` was clicked (engine/components/Button).
    void clicked(std::string_view name) {
        for (auto& hook : clickHooks_) hook(name);
    }
    /// Called after each scene load (the front end builds its views).
    void addSceneLoadedHook(std::function<void(Scene&)> hook) { loadedHooks_.push_back(std::move(hook)); }

    /// Runs one frame of `realSeconds` real time.
    void frame(float realSeconds);
    /// Asks the app loop to stop after this frame.
    void quit() { quitRequested_ = true; }
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }

private:
    struct Registered {
        std::string name;
        SceneBuilder builder;
    };

    SettingsStore* store_;
    Time time_;
    Input input_;
    Random random_;
    Log log_;
    Screen screen_;
    AudioSettings audio_;
    InterfaceSettings interface_;
    Quality quality_;
    Clock clock_;
    DebugDraw debugDraw_;
    FixedReachability defaultReachability_;
    RecordingUrlOpener defaultOpener_;
    Reachability* reachability_ = &defaultReachability_;
    UrlOpener* urlOpener_ = &defaultOpener_;
    InterstitialService* interstitials_ = nullptr;
    RewardedVideoService* rewarded_ = nullptr;
    std::vector<InputSource*> sources_;
    std::vector<std::function<void(Engine&)>> hooks_;
    std::vector<std::function<void(int)>> loadingHooks_;
    std::vector<std::function<void(std::string_view)>> clickHooks_;
    std::vector<std::function<void(Scene&)>> loadedHooks_;
    std::function<void(int)> onMissingScene_;
    ImmediateGui* gui_ = nullptr;
    std::map<int, Registered> scenes_;
    std::unique_ptr<Scene> scene_;
    std::optional<int> pendingLoad_;
    std::uint64_t loads_ = 0; ///< scene loads so far; the next scene's serial is one more
    bool inFrame_ = false;    ///< inside frame(), before its end-of-frame load
    bool quitRequested_ = false;
};

} // namespace eng
