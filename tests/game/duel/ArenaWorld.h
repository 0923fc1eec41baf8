#pragma once
// A headless arena for opponent tests: a solid floor with blocks, its navigation mesh, a
// ring of waypoints, the player's rider (tag "Player", a DuelMov and a solid box volume,
// placed far from the opponents) and opponent templates built as the arena's are.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BoxVolume.h"
#include "game/duel/DuelMov.h"
#include "game/duel/EnemyAi.h"
#include "tests/support/Headless.h"

namespace testing_support {

struct ArenaWorld {
    static constexpr float kFloorSize = 240.0f;

    Headless h;
    eng::GameObject* floorObject = nullptr;
    std::vector<eng::GameObject*> blocks;
    std::vector<eng::ObjectRef> waypoints;
    eng::GameObject* rider = nullptr;
    game::DuelMov* duel = nullptr;

    /// `blockCount` random blocks; game time starts at `startTime` (a menu shown before).
    explicit ArenaWorld(int blockCount = 20, double startTime = 30.0) {
        h.engine.time().time = startTime;
        h.store.setInt("begin1", 1); // a later match: no tutorial holding the time scale at 0.2
        h.store.setFloat("steer", 2.0f);
        h.load([this, blockCount](eng::Scene& s) { build(s, blockCount); }, 9);
    }

    eng::Scene& scene() { return h.scene(); }
    void run(int frames) { h.run(frames); }

    /// An opponent template: tag "Enemy", an agent, a trigger box and the arena's waypoints.
    eng::Prefab opponentTemplate(float speed = 20.0f) {
        return eng::makePrefab("opponent", [this, speed](eng::Scene& s) -> eng::GameObject& {
            eng::GameObject& o = s.create("opponent");
            o.setTag("Enemy");
            auto& agent = o.add<eng::NavAgent>();
            agent.speed = speed;
            agent.acceleration = 40.0f;
            agent.updateRotation = false;
            o.add<eng::BoxVolume>(eng::Vec3(1, 1.2f, 2), eng::Vec3(0, 0.6f, 0)).setTrigger(true);
            o.add<game::EnemyAi>().points = waypoints;
            return o;
        });
    }
    game::EnemyAi& opponent(eng::Vec3 at, float speed = 20.0f) {
        eng::GameObject& o = scene().instantiate(opponentTemplate(speed), at);
        return *o.get<game::EnemyAi>();
    }

private:
    void build(eng::Scene& s, int blockCount) {
        floorObject = &s.create("floor");
        floorObject->transform().setPosition(eng::Vec3(0, -1, 0));
        floorObject->add<eng::BoxVolume>(eng::Vec3(kFloorSize, 2, kFloorSize));
        eng::Random rnd(11);
        for (int i = 0; i < blockCount; ++i) {
            eng::GameObject& b = s.create("block" + std::to_string(i));
            b.setTag("obstacle");
            b.transform().setPosition(eng::Vec3(rnd.range(-100.0f, 100.0f), 1.5f, rnd.range(-100.0f, 100.0f)));
            b.add<eng::BoxVolume>(eng::Vec3(rnd.range(2.0f, 6.0f), 3, rnd.range(2.0f, 6.0f)));
            blocks.push_back(&b);
        }
        for (int i = 0; i < 8; ++i) {
            const float a = glm::radians(45.0f * static_cast<float>(i));
            eng::GameObject& w = s.create("waypoint" + std::to_string(i));
            w.transform().setPosition(eng::Vec3(std::cos(a), 0, std::sin(a)) * (40.0f + 10.0f * static_cast<float>(i)));
            waypoints.emplace_back(&w);
        }
        rider = &s.create("rider");
        rider->setTag("Player");
        rider->transform().setPosition(eng::Vec3(110, 0, 110));
        rider->add<eng::BoxVolume>(eng::Vec3(1, 1.2f, 2), eng::Vec3(0, 0.65f, 0));
        duel = &rider->add<game::DuelMov>();

        eng::NavGeometry g;
        g.addVolumesOf(*floorObject, eng::NavSurface::Walkable);
        g.addVolumesOf(blocks, eng::NavSurface::Obstacle);
        if (!s.navigation().build(g)) ADD_FAILURE() << s.navigation().error();
    }
};

} // namespace testing_support
