#pragma once
// Shared pieces of the menu tests: a scripted rewarded-video service, a store that records
// its writes, button taps by object name, and the main menu scene loaded headless.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/AdServices.h"
#include "engine/components/AudioSource.h"
#include "engine/components/Button.h"
#include "engine/components/Label.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/MemoryStore.h"
#include "game/scenes/menu/MenuScene.h"
#include "tests/support/Headless.h"

namespace menu_test {

/// A rewarded-video service the test scripts: whether a video is ready, and either the
/// outcome reported at once or a held callback the test delivers later.
class ScriptedVideos : public eng::RewardedVideoService {
public:
    bool ready = true;
    /// Reported at once by show(); empty: the callback is held until deliver().
    std::optional<eng::VideoResult> outcome = eng::VideoResult::Finished;
    std::vector<std::string> placements;

    [[nodiscard]] bool isReady(std::string_view) const override { return ready; }
    void show(std::string_view placement, std::function<void(eng::VideoResult)> done) override {
        placements.emplace_back(placement);
        if (outcome) done(*outcome);
        else held_ = std::move(done);
    }
    /// Reports `result` to the held callback.
    void deliver(eng::VideoResult result) {
        auto done = std::move(held_);
        held_ = nullptr;
        if (done) done(result);
    }

private:
    std::function<void(eng::VideoResult)> held_;
};

/// A memory store that also lists every write as "key=value", in order.
class RecordingStore : public eng::SettingsStore {
public:
    eng::MemoryStore inner;
    std::vector<std::string> writes;

    [[nodiscard]] int getInt(std::string_view k, int d = 0) const override { return inner.getInt(k, d); }
    [[nodiscard]] float getFloat(std::string_view k, float d = 0.0f) const override { return inner.getFloat(k, d); }
    [[nodiscard]] std::string getString(std::string_view k, std::string_view d = {}) const override {
        return inner.getString(k, d);
    }
    [[nodiscard]] bool hasKey(std::string_view k) const override { return inner.hasKey(k); }
    void setInt(std::string_view k, int v) override {
        record(k, std::to_string(v));
        inner.setInt(k, v);
    }
    void setFloat(std::string_view k, float v) override {
        record(k, std::to_string(v));
        inner.setFloat(k, v);
    }
    void setString(std::string_view k, std::string_view v) override {
        record(k, std::string(v));
        inner.setString(k, v);
    }

private:
    void record(std::string_view k, const std::string& v) { writes.push_back(std::string(k) + "=" + v); }
};

/// The object called `name`, shown or hidden; fails the test when there is none.
inline eng::GameObject& object(eng::Scene& scene, std::string_view name) {
    eng::GameObject* o = scene.findIncludingHidden(name);
    if (!o) ADD_FAILURE() << "no object " << name;
    return *o;
}

/// The button on the object called `name`.
inline eng::Button& buttonOf(eng::Scene& scene, std::string_view name) {
    eng::Button* b = object(scene, name).get<eng::Button>();
    if (!b) ADD_FAILURE() << name << " is not a button";
    return *b;
}

/// Taps the button called `name` as a player would (nothing happens while it is hidden or
/// not interactable).
inline void tap(eng::Scene& scene, std::string_view name) { buttonOf(scene, name).tap(); }

/// The text of the label on the object called `name`.
inline std::string textOf(eng::Scene& scene, std::string_view name) {
    eng::Label* l = object(scene, name).get<eng::Label>();
    return l ? l->text : "<no label>";
}

inline bool shown(eng::Scene& scene, std::string_view name) { return object(scene, name).activeInHierarchy(); }

/// How often the menu's click sound has been started.
inline std::uint32_t clicks(eng::Scene& scene) {
    return object(scene, "MenuEffect").get<eng::AudioSource>()->playSerial();
}

/// The main menu, loaded headless on a memory store, with a scripted video service.
struct Menu {
    testing_support::Headless h;
    ScriptedVideos videos;

    /// `prepare` runs on the store before the scene loads (an existing save).
    explicit Menu(const std::function<void(eng::MemoryStore&)>& prepare = {}) {
        if (prepare) prepare(h.store);
        h.engine.setAdServices(nullptr, &videos);
        h.load(game::buildMenuScene, 0);
    }
    eng::Scene& scene() { return h.scene(); }
    void tap(std::string_view name) { menu_test::tap(scene(), name); }
    bool shown(std::string_view name) { return menu_test::shown(scene(), name); }
    std::string text(std::string_view name) { return textOf(scene(), name); }
    template <class T>
    T& behaviour() {
        for (const auto& o : scene().objects())
            if (T* b = o->get<T>()) return *b;
        ADD_FAILURE() << "no such behaviour in the menu";
        throw std::runtime_error("missing behaviour");
    }
};

} // namespace menu_test
