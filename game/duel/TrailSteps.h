#pragma once
// The steps of every opponent trail segment's `trailSuicide`, run from the scene's Trails
// slot instead of as one behaviour per segment: a full arena holds 900 such segments, and
// a behaviour each cost the frame more than the rest of the duel together. Segments are
// kept by owner: each frame asks every owner once whether it was killed or is gone, and
// only then are that owner's segments stepped (they destroy themselves), which is what a
// step of each segment every frame would do. The first segment of a scene installs it.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace eng {
class Scene;
} // namespace eng

namespace game {

class EnemyAi;
class trailSuicide;

class TrailSteps : public eng::WorldSystem {
public:
    /// The scene's steps, installed in its Trails slot the first time one is asked for.
    static TrailSteps& of(eng::Scene& scene);

    /// Steps `segment` from the next pass on (its start-up first), as long as it exists.
    void add(trailSuicide& segment);
    /// Segments waiting for an owner's end (destroyed ones leave when their owner ends).
    [[nodiscard]] std::size_t followers() const;

    void step(eng::Scene& scene, float deltaTime) override;

private:
    struct Owner {
        eng::Ref<EnemyAi> ai;
        std::vector<eng::Ref<trailSuicide>> segments;
    };
    void startNew();
    /// Steps the segments of an owner that has ended; true when none is left waiting.
    static bool endOf(Owner& owner);

    std::vector<eng::Ref<trailSuicide>> fresh_;
    std::vector<Owner> owners_;
};

} // namespace game
