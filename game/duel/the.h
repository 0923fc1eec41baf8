#pragma once
// The opponent chooser: keeps the arena populated. Whenever two or fewer objects tagged
// "Enemy" exist it copies a random one of the first four opponent templates at a random
// spot within 100 units of itself (x and z), with its own rotation: at most one a frame.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace game {

class the : public eng::Behaviour {
public:
    std::vector<eng::ObjectRef> theEnemise; ///< the objects tagged "Enemy" found this frame
    std::vector<eng::Prefab> enemy;         ///< opponent templates; entries 0..3 are used
    std::int32_t enemies = 0;               ///< the number found this frame
    float randomno = 0.0f;                  ///< x offset of the last spawn
    float randomno1 = 0.0f;                 ///< z offset of the last spawn
    std::int32_t whichbike = 0;             ///< template index of the last draw, 0..3

    /// Counts the opponents; with two or fewer, draws a template and a spot and copies it.
    /// A draw past the end of `enemy` (fewer than four templates) creates nothing that frame.
    void update() override;
};

} // namespace game
