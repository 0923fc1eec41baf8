#pragma once
// The light trail behind a duel rider or an arena opponent: every frame a segment is laid
// at the trail object's position; once 300 lie behind, the oldest is carried to the head
// instead, so the trail is a chain of the last 300 positions and costs no allocation once
// full. What touching a segment does follows from the template's tag and volume.
//
// Scene data: `tailPrefab` (the segment template; an opponent's must carry a
// `trailSuicide`), `TheHolder` (for an opponent's trail, the opponent object with its
// `EnemyAi`), `isenemy`. The trail object's position is where segments are laid.
//
// A segment destroyed by someone else (an opponent's segments after its kill) is dropped
// from the list, never moved; an opponent's trail whose opponent is gone lays nothing.
// A segment laid on the very spot of the one before (a standing rider) takes that one's
// volumes over, so a pile of 300 weighs on the physics as one.
#include <cstddef>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace eng {
class Volume;
} // namespace eng

namespace game {

class TheTrail : public eng::Behaviour {
public:
    /// Segments per trail at most.
    static constexpr std::size_t kMaxSegments = 300;

    eng::Prefab tailPrefab;   ///< the segment template
    eng::ObjectRef TheHolder; ///< an opponent's trail: the opponent carrying its EnemyAi
    bool isenemy = false;     ///< the trail belongs to an opponent

    /// Lays or recycles one segment (the per-frame step `Move`).
    void update() override;
    void Move();
    /// A flat pickup whose name starts with "FoodPrefab" is eaten (destroyed).
    void onTriggerEnter2D(eng::GameObject& other) override;

    /// Segments held, newest first: `segment(0)` is the head.
    [[nodiscard]] std::size_t size() const { return count_; }
    [[nodiscard]] eng::GameObject* segment(std::size_t newestFirst) const;

private:
    void layNew(eng::Vec3 at);
    void recycleOldest(eng::Vec3 at);
    /// Gives the new head its volumes and takes them from the one it was laid on, if any.
    void coverOnce(eng::GameObject* previous, eng::Vec3 at);
    /// Drops destroyed segments from the tail end; true when a live oldest one remains.
    bool pruneOldest();
    [[nodiscard]] std::size_t slot(std::size_t newestFirst) const;

    /// One place of the ring.
    struct Slot {
        eng::ObjectRef segment;
        eng::Volume* volume = nullptr; ///< the segment's one volume (null: none or several)
        bool bare = false;             ///< its volumes were turned off (in a pile)
    };
    /// Turns the slot's segment's volumes on or off (the segment is alive).
    static void setVolumes(Slot& s, bool on);

    // `tail`: a ring of kMaxSegments slots; head_ is the newest, the count_ - 1 entries
    // after it (wrapping) are older ones.
    std::vector<Slot> tail_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

} // namespace game
