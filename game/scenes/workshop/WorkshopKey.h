#pragma once
// The ways into the road workshop from the main menu: a ROADS button (for touch and mouse)
// and, on a desktop, the B key ("build roads").
#include "engine/core/Behaviour.h"

namespace eng {
class GameObject;
class Scene;
} // namespace eng

namespace game {

class WorkshopKey : public eng::Behaviour {
public:
    void update() override;
};

/// The ROADS button top right, under the lives, named "WorkshopButton".
void addWorkshopButton(eng::Scene& scene, eng::GameObject& canvas);

} // namespace game
