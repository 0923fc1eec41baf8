#include "game/autopilot/RoadAutopilot.h"

#include "engine/components/CameraView.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/roads/ItemPlacer.h"
#include "game/roads/RoadNetwork.h"

namespace game::autopilot {

using roads::RoadNetwork;

namespace {
constexpr std::uint64_t kFramesPerAction = 30;
constexpr float kReach = 24.0f; // metres from the centre of the ground

const RoadNetwork* networkOf(const eng::Scene& scene) {
    const eng::GameObject* o = scene.find("RoadNetwork");
    return o ? o->get<RoadNetwork>() : nullptr;
}
} // namespace

eng::Vec3 RoadAutopilot::pickPoint(eng::Engine& engine, eng::Scene& scene) const {
    const RoadNetwork* network = networkOf(scene);
    if (network && !network->nodes.empty() && clicks_ % 2 == 0 && engine.random().range(0, 4) == 0)
        if (const eng::GameObject* last = network->nodes.back().get()) return last->transform().position();
    return {engine.random().range(-kReach, kReach), 0.0f, engine.random().range(-kReach * 0.5f, kReach)};
}

void RoadAutopilot::act(eng::Engine& engine, eng::Scene& scene) {
    const eng::Camera* camera = eng::activeCamera(scene);
    if (!camera) return;
    eng::Input& in = engine.input();
    const int button = cancelNext_ ? 1 : 0;
    if (cancelNext_) {
        cancelNext_ = false;
    } else {
        const eng::Vec3 target = pickPoint(engine, scene);
        in.setMousePosition(eng::Vec2(eng::worldToScreenPoint(*camera, target, engine.screen())));
        ++clicks_;
        cancelNext_ = clicks_ % 2 == 1 && engine.random().range(0, 5) == 0;
    }
    in.setMouseButton(button, true);
    pressed_ = button;
}

void RoadAutopilot::poll(eng::Engine& engine) {
    eng::Scene* scene = engine.scene();
    if (session_.enter(scene)) {
        frames_ = 0;
        pressed_ = -1;
        clicks_ = 0;
        cancelNext_ = false;
    }
    if (!scene || !scene->find("ItemPlacer")) return;
    if (pressed_ >= 0) {
        engine.input().setMouseButton(pressed_, false);
        pressed_ = -1;
    }
    if (session_.waitOutAd(*scene, engine.time().unscaledDeltaTime)) return;
    if (++frames_ % kFramesPerAction == 0) act(engine, *scene);
}

} // namespace game::autopilot
