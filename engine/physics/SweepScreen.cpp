#include "engine/physics/SweepScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsImpl.h"

namespace eng {

namespace {

/// Metres a grid cell spans; a short sweep covers a few.
constexpr float kCell = 6.0f;
/// Grids larger than this many cells a side are not built (every sweep goes to the world).
constexpr int kMaxCells = 256;
/// Added around a sweep's reach, over the sphere's radius: the margin Bullet's search may
/// widen a shape's bounds by, and more.
constexpr float kReachSlop = 0.1f;

bool meets(Vec3 aLo, Vec3 aHi, Vec3 bLo, Vec3 bHi) {
    return glm::all(glm::lessThanEqual(aLo, bHi)) && glm::all(glm::lessThanEqual(bLo, aHi));
}

} // namespace

void SweepScreen::gather(PhysicsWorld& world, Vec3 lo, Vec3 hi, QueryFilter only) {
    world_ = &world;
    only_ = only;
    lo_ = glm::min(lo, hi);
    hi_ = glm::max(lo, hi);
    valid_ = false;
    boxes_.clear();
    PhysicsWorld::Impl& impl = world.impl();
    impl.flushDirty();
    revision_ = impl.revision;
    if (!finite(lo_) || !finite(hi_)) return;
    const float across = (hi_.x - lo_.x) / kCell, along = (hi_.z - lo_.z) / kCell;
    if (!(across < kMaxCells && along < kMaxCells)) return; // too wide: every sweep goes to the world
    columns_ = static_cast<int>(across) + 1;
    rows_ = static_cast<int>(along) + 1;
    found_.clear();
    GatherBodies gather(found_);
    impl.broadphase->aabbTest(toBt(lo_), toBt(hi_), gather);
    impl.kept->within(toBt(lo_), toBt(hi_), found_, false);
    for (const PhysicsBody* b : found_) {
        btVector3 blo, bhi;
        if (!b->object || (only_ && !only_(*b->object)) || !searchBox(*b, blo, bhi)) continue;
        Box box{toVec(blo), toVec(bhi), 0, 0, 0, 0};
        cellsOf(box.lo, box.hi, box.x0, box.z0, box.x1, box.z1);
        boxes_.push_back(box);
    }
    // Count the boxes of each cell, then lay them out cell after cell.
    starts_.assign(static_cast<std::size_t>(columns_ * rows_) + 1, 0);
    auto eachCell = [&](const Box& b, auto&& visit) {
        for (int z = b.z0; z <= b.z1; ++z)
            for (int x = b.x0; x <= b.x1; ++x) visit(static_cast<std::size_t>(z * columns_ + x));
    };
    for (const Box& b : boxes_) eachCell(b, [&](std::size_t c) { ++starts_[c + 1]; });
    for (std::size_t c = 1; c < starts_.size(); ++c) starts_[c] += starts_[c - 1];
    entries_.resize(starts_.back());
    next_.assign(starts_.begin(), starts_.end() - 1);
    for (std::uint32_t i = 0; i < boxes_.size(); ++i)
        eachCell(boxes_[i], [&](std::size_t c) { entries_[next_[c]++] = i; });
    valid_ = true;
}

void SweepScreen::cellsOf(Vec3 lo, Vec3 hi, int& x0, int& z0, int& x1, int& z1) const {
    // Any mapping that never decreases along an axis does: boxes that meet share a cell.
    auto cell = [](float v, float origin, int count) {
        const float at = std::clamp((v - origin) * (1.0f / kCell), 0.0f, static_cast<float>(count - 1));
        return static_cast<int>(at);
    };
    x0 = cell(lo.x, lo_.x, columns_);
    x1 = cell(hi.x, lo_.x, columns_);
    z0 = cell(lo.z, lo_.z, rows_);
    z1 = cell(hi.z, lo_.z, rows_);
}

bool SweepScreen::passesClear(Vec3 lo, Vec3 hi) const {
    const PhysicsWorld::Impl& impl = world_->impl();
    if (!valid_ || impl.revision != revision_ || !impl.dirty.empty()) return false;
    if (!finite(lo) || !finite(hi) || !meets(lo, hi, lo_, hi_) || !glm::all(glm::greaterThanEqual(lo, lo_)) ||
        !glm::all(glm::lessThanEqual(hi, hi_)))
        return false;
    int x0, z0, x1, z1;
    cellsOf(lo, hi, x0, z0, x1, z1);
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            const std::size_t c = static_cast<std::size_t>(z * columns_ + x);
            for (std::uint32_t e = starts_[c]; e < starts_[c + 1]; ++e)
                if (meets(lo, hi, boxes_[entries_[e]].lo, boxes_[entries_[e]].hi)) return false;
        }
    return true;
}

std::vector<RaycastHit> SweepScreen::sphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                   bool includeTriggers) const {
    if (!world_) return {}; // never gathered: no world to ask
    const Vec3 end = origin + normalizedOrZero(direction) * std::max(maxDistance, 0.0f);
    const Vec3 reach(std::max(radius, 1e-4f) + kReachSlop);
    if (std::isfinite(maxDistance) && std::isfinite(radius) &&
        passesClear(glm::min(origin, end) - reach, glm::max(origin, end) + reach))
        return {};
    return world_->sphereCastAll(origin, radius, direction, maxDistance, includeTriggers, only_);
}

} // namespace eng
