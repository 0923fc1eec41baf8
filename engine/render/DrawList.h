#pragma once
// One frame's visible mesh instances, grouped by mesh and material so that each group is
// one instanced draw call.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/components/Material.h"
#include "engine/core/Math.h"

namespace eng {

struct GpuMesh;

struct DrawGroup {
    void add(const Mat4& model, float depth) {
        instances.push_back(model);
        depths.push_back(depth);
    }

    GpuMesh* mesh = nullptr;
    const Material* material = nullptr;
    /// The curved-world offset this group is bent by.
    Vec2 bend{0.0f};
    bool transparent = false;
    /// Opaque groups draw in rising order, near to far within one order (see SceneRenderer.h).
    int order = 0;
    /// Instances placed with a mirroring (negative determinant) matrix: their faces wind the
    /// other way round on screen.
    bool mirrored = false;
    std::vector<Mat4> instances;
    /// View depth of each instance's centre (same order as `instances`).
    std::vector<float> depths;
    /// Offset of the first instance in the frame's instance buffer.
    std::size_t firstInstance = 0;
    std::uint64_t frame = 0;
};

class DrawList {
public:
    /// Starts a frame: every group empties.
    void begin(std::uint64_t frame);
    /// The group of (mesh, material, mirrored), made if new this frame; `fresh` tells whether
    /// it was empty before this call (so its per-frame values need setting).
    DrawGroup& group(GpuMesh* mesh, const Material* material, bool mirrored, bool& fresh);
    /// Non-empty groups in drawing order: opaque ones by rising `order`, near to far within
    /// one order (hidden pixels are then skipped by the depth test before shading), then
    /// transparent ones far to near. Their instances are laid out one after another from
    /// `firstInstance`. An opaque instance placed exactly as another of its group is dropped:
    /// it would fill the same pixels with the same colours (a pile of copies on one spot,
    /// such as a standing rider's trail, draws as one).
    const std::vector<DrawGroup*>& finish();
    /// Forgets groups that have been empty since before `oldestKept`.
    void prune(std::uint64_t oldestKept);
    void clear() {
        groups_.clear();
        order_.clear();
    }

private:
    struct Key {
        const void* mesh;
        const void* material;
        bool mirrored;
        bool operator==(const Key& o) const {
            return mesh == o.mesh && material == o.material && mirrored == o.mirrored;
        }
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return (std::hash<const void*>()(k.mesh) * 31u ^ std::hash<const void*>()(k.material)) + k.mirrored;
        }
    };
    /// Whether `model` is among the sorted instances kept from `from` on.
    [[nodiscard]] bool placedBefore(const Mat4& model, std::size_t from) const;

    std::unordered_map<Key, DrawGroup, KeyHash> groups_;
    std::vector<DrawGroup*> order_;
    std::uint64_t frame_ = 0;
    std::vector<std::pair<float, std::uint32_t>> sortScratch_;
    std::vector<Mat4> matrixScratch_;
};

} // namespace eng
