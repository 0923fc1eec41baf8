#pragma once
// Rewind: records an object's world pose once per frame into a bounded history (newest
// first) and, while rewinding, replays it backwards one sample per frame with the world
// frozen (time scale 0). The player's instance (isplayr) counts the rewinds the selected
// bike grants, hides the rewind offer when none remain and zeroes the endless rider's
// moveDirection. Bind StartRewind / StopRewind to a control (press / release).
// The scene sets TheRecord, isplayr, rewindTimes (every instance writes it), thwind and
// may override recordTime.
#include <cstdint>
#include <deque>

#include "engine/components/AudioSource.h"
#include "engine/components/Label.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

/// One recorded pose.
struct PointInTime {
    eng::Vec3 position; ///< world position
    eng::Quat rotation; ///< world rotation
    PointInTime(eng::Vec3 _position, eng::Quat _rotation) : position(_position), rotation(_rotation) {}
};

/// Rewinds per run granted by a bike; an index outside 0..7 grants none (returns `unchanged`).
[[nodiscard]] std::int32_t rewindsForBike(int select, std::int32_t unchanged);

/// Records and replays an object's pose.
class Timebody : public eng::Behaviour {
public:
    bool isRewinding = false;             ///< a rewind is in progress
    float recordTime = 5.0f;              ///< seconds of history, counted in fixed steps
    std::deque<PointInTime> pointsInTime; ///< the history, index 0 newest
    eng::ObjectRef TheRecord;             ///< the rewind offer
    bool isplayr = false;                 ///< this instance belongs to the player's rider
    eng::Ref<eng::Label> rewindTimes;     ///< shows the rewinds left
    std::int32_t TheTimes = 0;            ///< rewinds left in this run
    eng::Ref<eng::AudioSource> thwind;    ///< rewind sound

    /// Empty history; rewinds from "select".
    void start() override;
    /// Label, then rewind or record, then hide the offer when none remain (player).
    void update() override;

    /// Freezes the world and starts replaying.
    void StartRewind();
    /// Unfreezes, and spends one rewind on the player's instance.
    void StopRewind();
    /// Replays the newest sample, or stops when the history is empty.
    void Rewind();
    /// Stores the current pose as the newest sample.
    void Record();
    /// The least z of the history (infinity when empty): as far back as a rewind can go.
    /// Worked out once a frame: within a frame the history only gains the pose of the
    /// moment or loses poses, which leaves the rider no farther back to go.
    [[nodiscard]] float lowestZ() const;

private:
    void zeroRiderMotion();

    mutable float lowestZ_ = 0.0f;
    mutable std::uint64_t lowestAtFrame_ = ~std::uint64_t{0};
};

} // namespace game
