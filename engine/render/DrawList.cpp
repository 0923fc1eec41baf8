/*
 * Collects mesh instances into groups and puts groups and instances in drawing order. A frame runs
 * begin(), then group() with add() on its result, then finish(). Groups stay in the map between
 * frames to reuse their storage, and their frame stamp tells whether the contents are current.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace eng {

void DrawList::begin(std::uint64_t frame) {
    // The groups still hold the last frame's instances here; group() clears each one when it is
    // first asked for.
    frame_ = frame;
    order_.clear();
}

DrawGroup& DrawList::group(GpuMesh* mesh, const Material* material, bool mirrored, bool& fresh) {
    DrawGroup& g = groups_[Key{mesh, material, mirrored}];
    // The mesh test catches a group just made in frame 0, whose default stamp already equals
    // frame_.
    fresh = g.frame != frame_ || g.mesh != mesh;
    if (fresh) {
        g.mesh = mesh;
        g.material = material;
        g.mirrored = mirrored;
        g.instances.clear();
        g.depths.clear();
        g.frame = frame_;
        // Pointers to unordered_map elements survive rehashing, so later insertions leave order_
        // valid.
        order_.push_back(&g);
    }
    return g;
}

const std::vector<DrawGroup*>& DrawList::finish() {
    std::erase_if(order_, [](const DrawGroup* g) { return g->instances.empty(); });
    for (DrawGroup* g : order_) {
        if (g->instances.size() < 2) continue;
        sortScratch_.clear();
        // Negated depths sort far to near: 2 and 5 become -5, -2. Equal depths keep the order they
        // were added in, by index.
        for (std::size_t i = 0; i < g->depths.size(); ++i)
            sortScratch_.emplace_back(g->transparent ? -g->depths[i] : g->depths[i], static_cast<std::uint32_t>(i));
        std::sort(sortScratch_.begin(), sortScratch_.end());
        matrixScratch_.clear();
        std::size_t sameDepth = 0; // the first kept instance at the depth of the last kept one
        // Equal matrices have equal depths, so only the current run of one depth is searched.
        // Opaque A, B, A at depth 3 keep A, B. Overwriting `depths` in place works because the
        // sorted keys hold the values still to come.
        for (const auto& [key, index] : sortScratch_) {
            const Mat4& model = g->instances[index];
            const float depth = g->transparent ? -key : key;
            const std::size_t kept = matrixScratch_.size();
            if (kept == 0 || g->depths[kept - 1] != depth) sameDepth = kept;
            else if (!g->transparent && placedBefore(model, sameDepth)) continue;
            matrixScratch_.push_back(model);
            g->depths[kept] = depth;
        }
        g->depths.resize(matrixScratch_.size());
        g->instances.swap(matrixScratch_);
    }
    // After the sort the first depth is the group's nearest (opaque) or farthest (transparent).
    std::stable_sort(order_.begin(), order_.end(), [](const DrawGroup* a, const DrawGroup* b) {
        if (a->transparent != b->transparent) return !a->transparent;
        if (!a->transparent && a->order != b->order) return a->order < b->order;
        return a->transparent ? a->depths.front() > b->depths.front() : a->depths.front() < b->depths.front();
    });
    std::size_t next = 0;
    for (DrawGroup* g : order_) {
        // Groups of 3 and 2 instances start at 0 and 3.
        g->firstInstance = next;
        next += g->instances.size();
    }
    return order_;
}

bool DrawList::placedBefore(const Mat4& model, std::size_t from) const {
    return std::any_of(matrixScratch_.begin() + static_cast<std::ptrdiff_t>(from), matrixScratch_.end(),
                       [&](const Mat4& m) { return m == model; });
}

// order_ points into the map, so `oldestKept` must not exceed the current frame while the finished
// list is in use.
void DrawList::prune(std::uint64_t oldestKept) {
    for (auto it = groups_.begin(); it != groups_.end();) {
        if (it->second.frame < oldestKept) it = groups_.erase(it);
        else ++it;
    }
}

} // namespace eng
