/*
 * Runs the frame in a fixed order and swaps scenes only between frames. loadScene just records an
 * index in pendingLoad_; frame passes it to loadSceneNow once the scene has run, and that frees
 * the old scene before building the next. While inFrame_ is set, a direct load turns into a
 * pending one too.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/store/SettingsStore.h"

namespace eng {

Engine::Engine(SettingsStore& store, std::uint64_t seed) : store_(&store), random_(seed) {}

Engine::~Engine() { scene_.reset(); }

void Engine::removeInputSource(InputSource& source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), &source), sources_.end());
}

void Engine::registerScene(int buildIndex, std::string name, SceneBuilder builder) {
    scenes_[buildIndex] = Registered{std::move(name), std::move(builder)};
}

void Engine::loadScene(int buildIndex) {
    if (!isRegistered(buildIndex)) {
        log_.debug("Scene " + std::to_string(buildIndex) + " is not in this build; staying in " +
                   (scene_ ? "scene " + std::to_string(scene_->buildIndex()) : std::string("no scene")));
        if (onMissingScene_) onMissingScene_(buildIndex);
        return;
    }
    // One slot, so the last request wins: asking for 2 and then 3 in a frame builds only 3.
    pendingLoad_ = buildIndex;
}

bool Engine::loadSceneNow(int buildIndex) {
    auto it = scenes_.find(buildIndex);
    if (it == scenes_.end()) {
        log_.debug("Scene " + std::to_string(buildIndex) + " is not in this build");
        return false;
    }
    if (inFrame_) { // the running scene's code is on the stack: freeing it now would pull it away
        log_.write("loadSceneNow(" + std::to_string(buildIndex) +
                   ") during a frame: the scene loads at the end of this frame (use loadScene)");
        pendingLoad_ = buildIndex;
        return false;
    }
    // Cleared before the hooks and builder run, so a loadScene they call survives until the end of
    // the next frame.
    pendingLoad_.reset();
    scene_.reset(); // ends the old scene's routines, then its systems and objects
    // scene() is null while these hooks run.
    for (auto& hook : loadingHooks_) hook(buildIndex);
    scene_ = std::make_unique<Scene>(*this, buildIndex, it->second.name, ++loads_);
    time_.sceneTime = 0.0;
    it->second.builder(*scene_);
    for (auto& hook : loadedHooks_) hook(*scene_);
    return true;
}

// Steps A to C of the frame written out in Engine.h.
void Engine::frame(float realSeconds) {
    inFrame_ = true;
    time_.advance(realSeconds);
    input_.beginFrame();
    for (InputSource* s : sources_) s->poll(*this);
    for (auto& hook : hooks_) hook(*this);
    debugDraw_.beginFrame(scene_ && scene_->renderSettings.debugDrawing);
    if (scene_) scene_->runFrame(gui_);
    // Must come before the load below, which would otherwise only postpone itself again.
    inFrame_ = false;
    if (pendingLoad_) loadSceneNow(*pendingLoad_);
    // Comes after the load, so values changed while building the scene are included.
    store_->endFrame();
}

} // namespace eng
