/*
 * Keeps the road network as text rows in the settings store and lays it again at start. rowsOf
 * puts the node rows first, then road rows that name nodes by their row number; layRows depends on
 * that order as it creates nodes, joins them and raises a road modification for each road.
 * Afterwards lateUpdate compares the paver's revision with the last one noted and hands the full
 * list to the store when they differ.
 */
#include "game/roads/RoadKeeper.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/roads/ItemPlacer.h"
#include "game/roads/RoadNetwork.h"
#include "game/roads/RoadNode.h"
#include "game/roads/RoadPaver.h"

namespace game::roads {

namespace {

/// Shortest text that reads back as the same float.
std::string number(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

bool readFloat(std::istringstream& in, float& out) {
    std::string word;
    if (!(in >> word)) return false;
    const auto r = std::from_chars(word.data(), word.data() + word.size(), out);
    // The whole word must be used up, so "1.5m" is refused; from_chars also accepts "inf" and
    // "nan", which isfinite keeps out.
    return r.ec == std::errc() && r.ptr == word.data() + word.size() && std::isfinite(out);
}

bool readIndex(std::istringstream& in, int& out) {
    std::string word;
    if (!(in >> word)) return false;
    const auto r = std::from_chars(word.data(), word.data() + word.size(), out);
    return r.ec == std::errc() && r.ptr == word.data() + word.size();
}

/// One "node" row: a position on (or near) the ground.
bool readNode(std::istringstream& in, eng::Vec3& at) {
    std::string rest;
    const bool ok = readFloat(in, at.x) && readFloat(in, at.y) && readFloat(in, at.z) && !(in >> rest);
    return ok && std::abs(at.x) <= kKeptReach && std::abs(at.z) <= kKeptReach && std::abs(at.y) <= kKeptReach;
}

/// One "road" row: its kind and the nodes it goes through, all laid and each unlike the last.
bool readRoad(std::istringstream& in, const std::vector<eng::GameObject*>& nodes, RoadModificationArgs& road) {
    int kind = -1;
    if (!readIndex(in, kind) || (kind != 0 && kind != 1)) return false;
    road.kind = static_cast<RoadKind>(kind);
    int index = 0;
    while (readIndex(in, index)) {
        // A road can name only node rows above it, and a node row that was skipped holds nullptr
        // and refuses the road.
        if (index < 0 || index >= static_cast<int>(nodes.size()) || !nodes[static_cast<std::size_t>(index)])
            return false;
        eng::GameObject* node = nodes[static_cast<std::size_t>(index)];
        if (!road.through.empty() && road.through.back().get() == node) return false;
        road.through.emplace_back(node);
    }
    if (!in.eof()) return false; // a word that is not an index
    if (static_cast<int>(road.through.size()) != ItemPlacer::NodesPerRoad(road.kind)) return false;
    road.start = road.through.front();
    road.end = road.through.back();
    return true;
}

void join(const RoadModificationArgs& road) {
    for (std::size_t i = 1; i < road.through.size(); ++i) {
        RoadNode* a = road.through[i]->get<RoadNode>();
        eng::GameObject& b = *road.through[i - 1];
        // AddConnection throws on a pair already joined, and kept roads may share one: a curve
        // through nodes 0, 1 and 2 and a straight road from 0 to 1.
        if (a && !a->leadsTo(b) && RoadNetwork::IsValidConnection(&b, road.through[i].get()))
            a->AddConnection(b, false);
    }
}

} // namespace

std::vector<std::string> RoadKeeper::rowsOf(const RoadNetwork& network, const RoadPaver& paver) {
    std::vector<std::string> rows;
    std::unordered_map<const eng::GameObject*, int> index;
    for (const eng::ObjectRef& n : network.nodes) {
        if (!n) continue;
        const eng::Vec3 p = n->transform().position();
        // The right side is evaluated first, so the first node gets 0. Empty references get
        // neither row nor number, which keeps the numbers equal to the row positions.
        index[n.get()] = static_cast<int>(index.size());
        rows.push_back("node " + number(p.x) + " " + number(p.y) + " " + number(p.z));
    }
    for (const LaidRoad& r : paver.roads()) {
        std::string row = "road " + std::to_string(static_cast<int>(r.kind));
        bool whole = true;
        for (const eng::ObjectRef& n : r.nodes) {
            const auto it = index.find(n.get());
            // One node without a row drops the entire road, as a shorter list would not have the
            // node count readRoad asks for.
            whole = whole && it != index.end();
            if (whole) row += " " + std::to_string(it->second);
        }
        if (whole) rows.push_back(std::move(row));
    }
    return rows;
}

int RoadKeeper::layRows(RoadNetwork& network, const std::vector<std::string>& rows) {
    std::vector<eng::GameObject*> nodes; // by node row; nullptr for a row skipped
    int skipped = 0;
    for (const std::string& row : rows) {
        std::istringstream in(row);
        std::string word;
        in >> word;
        if (word == "node") {
            eng::Vec3 at(0.0f);
            // A bad row still takes its place, or later numbers would shift: if the second of
            // three node rows fails, a road naming 2 still finds the third node.
            nodes.push_back(readNode(in, at) ? network.CreateNode(at) : nullptr);
            skipped += nodes.back() ? 0 : 1;
        } else if (RoadModificationArgs road; word == "road" && readRoad(in, nodes, road)) {
            // Joined before the event is raised, so its listeners find the connections in place.
            join(road);
            network.RaiseRoadModification(&network.object(), road);
        } else {
            ++skipped;
        }
    }
    return skipped;
}

void RoadKeeper::start() {
    auto* network = object().get<RoadNetwork>();
    auto* paver = object().get<RoadPaver>();
    if (!network || !paver) return;
    const int skipped = layRows(*network, store().getRows(kRoadNetworkTable));
    if (skipped > 0)
        log().write("road workshop: skipped " + std::to_string(skipped) + " kept road rows that did not read");
    // Taken after laying, so revisions counted during the loading do not cause a write in
    // lateUpdate.
    written_ = paver->revision();
}

void RoadKeeper::lateUpdate() {
    const auto* network = object().get<RoadNetwork>();
    const auto* paver = object().get<RoadPaver>();
    if (!network || !paver || paver->revision() == written_) return;
    // Noted before the write, so a failing store is tried once per revision and not every frame.
    written_ = paver->revision();
    if (!store().setRows(kRoadNetworkTable, rowsOf(*network, *paver)))
        log().write("road workshop: the road network could not be kept");
}

} // namespace game::roads
