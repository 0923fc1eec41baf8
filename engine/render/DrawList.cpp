#include "engine/render/DrawList.h"

#include <algorithm>

namespace eng {

void DrawList::begin(std::uint64_t frame) {
    frame_ = frame;
    order_.clear();
}

DrawGroup& DrawList::group(GpuMesh* mesh, const Material* material, bool mirrored, bool& fresh) {
    DrawGroup& g = groups_[Key{mesh, material, mirrored}];
    fresh = g.frame != frame_ || g.mesh != mesh;
    if (fresh) {
        g.mesh = mesh;
        g.material = material;
        g.mirrored = mirrored;
        g.instances.clear();
        g.depthSum = 0.0f;
        g.frame = frame_;
        order_.push_back(&g);
    }
    return g;
}

const std::vector<DrawGroup*>& DrawList::finish() {
    std::stable_sort(order_.begin(), order_.end(), [](const DrawGroup* a, const DrawGroup* b) {
        if (a->transparent != b->transparent) return !a->transparent;
        const float da = a->depthSum / static_cast<float>(std::max<std::size_t>(a->instances.size(), 1));
        const float db = b->depthSum / static_cast<float>(std::max<std::size_t>(b->instances.size(), 1));
        return a->transparent ? da > db : da < db;
    });
    std::size_t next = 0;
    for (DrawGroup* g : order_) {
        g->firstInstance = next;
        next += g->instances.size();
    }
    return order_;
}

void DrawList::prune(std::uint64_t oldestKept) {
    for (auto it = groups_.begin(); it != groups_.end();) {
        if (it->second.frame < oldestKept) it = groups_.erase(it);
        else ++it;
    }
}

} // namespace eng
