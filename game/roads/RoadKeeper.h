#pragma once
// Keeps the road network in the save: on the road graph's object, beside the paver, it
// writes the committed nodes and the laid roads (each road's kind and its nodes) to the
// store's table "road_network" whenever the roads change, and lays them again when the
// scene starts. The table is written whole with the frame's other changes, so a game killed
// while a road is being laid finds the roads laid before it, never part of one (a road in
// progress is not in the table: its nodes are not committed yet).
//
// Rows: "node X Y Z" for each committed node, in order, then "road KIND A B [C ...]" for
// each road in the order laid (KIND 0 Straight, 1 Curve; A, B, ... index the node rows).
// A row that does not read (a bad number, a position off the ground, an index out of range)
// is skipped with one log line for the lot; the rest is laid.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace game::roads {

/// The table the network is kept in.
inline constexpr const char* kRoadNetworkTable = "road_network";
/// How far from the centre of the ground a kept node may lie, metres.
inline constexpr float kKeptReach = 200.0f;

class RoadPaver;
class RoadNetwork;

class RoadKeeper : public eng::Behaviour {
public:
    /// Lays the kept roads again (after the paver has started).
    void start() override;
    /// Writes the network when a road was laid, undone or cleared this frame.
    void lateUpdate() override;

    /// The rows that describe `network` as `paver` laid it.
    [[nodiscard]] static std::vector<std::string> rowsOf(const RoadNetwork& network, const RoadPaver& paver);
    /// Lays `rows` into `network` (whose paver paves them); returns the rows skipped.
    static int layRows(RoadNetwork& network, const std::vector<std::string>& rows);

private:
    int written_ = -1; ///< the paver's revision last written
};

} // namespace game::roads
