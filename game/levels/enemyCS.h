#pragma once
// The rival of a level race: drives its navigation agent straight for the finish line and
// shows how far along the course it is on a slider (its world z).
//
// What the scene must provide: tag "Enemy" and an eng::NavAgent on the rival's object;
// `TheGameOver` (the finish line) and `Theposition` (the progress slider). The finish line's
// box must stay out of the navigation mesh (hand over the decks and obstacles only), or the
// rival stops short of it.
#include "engine/components/Slider.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavAgent.h"

namespace game {

class enemyCS : public eng::Behaviour {
public:
    eng::Ref<eng::Slider> Theposition; ///< race progress: the rival's world z
    eng::Ref<eng::NavAgent> TheEnemy;  ///< the object's own agent, found at start
    eng::ObjectRef TheGameOver;        ///< the finish line

    /// Finds the agent.
    void start() override;
    /// Shows the progress and sends the agent to the finish line.
    void update() override;
};

} // namespace game
