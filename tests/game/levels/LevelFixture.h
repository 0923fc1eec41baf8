#pragma once
// A level race built headless from the real level builder, with helpers to reach its
// racers, its finish line and its buttons.
#include <gtest/gtest.h>

#include "engine/components/Button.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/RigidBody.h"
#include "game/levels/GameOverCS.h"
#include "game/levels/MoveMent.h"
#include "game/levels/RaceCountdown.h"
#include "game/scenes/SceneTable.h"
#include "game/scenes/levels/LevelScene.h"
#include "game/scenes/levels/LevelTable.h"
#include "tests/support/Headless.h"

namespace levels_test {

using game::levels::GameOverCS;
using game::levels::MoveMent;

class LevelRace : public ::testing::Test {
protected:
    testing_support::Headless world;

    /// Registers every scene and loads level `n`; one frame runs the start-up steps, and
    /// the racers wait on the line for the countdown.
    void loadOnTheLine(int n) {
        game::registerGameScenes(world.engine);
        ASSERT_TRUE(world.engine.loadSceneNow(n));
        world.run(1);
    }
    /// Loads level `n` and runs its countdown out: the racers have started.
    void load(int n) {
        loadOnTheLine(n);
        while (!countdown().isGo()) world.run(1);
        world.run(1); // the racers' start-up steps
    }
    game::levels::RaceCountdown& countdown() { return **scene().all<game::levels::RaceCountdown>().begin(); }
    eng::Scene& scene() { return world.scene(); }
    eng::GameObject* riderObject() { return scene().findWithTag("Player"); }
    MoveMent& rider() { return *riderObject()->get<MoveMent>(); }
    eng::GameObject& rival() { return *scene().findWithTag("Enemy"); }
    GameOverCS& finish() { return **scene().all<GameOverCS>().begin(); }
    eng::Button& button(const char* name) { return *scene().findIncludingHidden(name)->get<eng::Button>(); }
    /// A solid "obstacle" box across the road at z (front face), `depth` deep.
    eng::GameObject& obstacleAt(float z, float depth = game::scenes::levels::kObstacleDepth) {
        eng::GameObject& o = scene().create("TestObstacle");
        o.setTag("obstacle");
        o.transform().setPosition({0.0f, 0.0f, z + 0.5f * depth});
        o.add<eng::BoxVolume>(eng::Vec3(40.0f, 2.0f, depth), eng::Vec3(0.0f, 1.0f, 0.0f));
        return o;
    }
    /// Puts the rider at (x, y, z), keeping its other state.
    void placeRider(eng::Vec3 p) { riderObject()->transform().setPosition(p); }
    void placeRival(eng::Vec3 p) { rival().transform().setPosition(p); }
    [[nodiscard]] std::size_t logged(std::string_view line) {
        std::size_t n = 0;
        for (const auto& l : world.engine.log().captured()) n += l == line;
        return n;
    }
};

} // namespace levels_test
