#pragma once
// Surface look of a renderer: colour, optional texture and its offset, named vector
// properties (the curved-world shader reads "_QOffset").
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"

namespace eng {

class Material {
public:
    Vec4 color{1.0f};
    /// Name of a procedural texture ("road", "checker", "stripes", "grid", ...) or empty.
    std::string texture;
    Vec2 textureScale{1.0f};
    /// Lit by the scene's light (false: flat colour, for glowing things).
    bool lit = true;
    /// Emissive strength added on top of lighting.
    float emission = 0.0f;
    /// Bend the far geometry with the curved-world offset.
    bool curved = true;

    /// Offset of a texture slot; the main texture is "_MainTex".
    void setTextureOffset(std::string_view slot, Vec2 offset) { offsets_[std::string(slot)] = offset; }
    [[nodiscard]] Vec2 textureOffset(std::string_view slot = "_MainTex") const {
        auto it = offsets_.find(std::string(slot));
        return it == offsets_.end() ? Vec2(0.0f) : it->second;
    }
    void setVector(std::string_view name, Vec4 v) { vectors_[std::string(name)] = v; }
    [[nodiscard]] Vec4 getVector(std::string_view name) const {
        auto it = vectors_.find(std::string(name));
        return it == vectors_.end() ? Vec4(0.0f) : it->second;
    }
    [[nodiscard]] bool hasVector(std::string_view name) const { return vectors_.count(std::string(name)) != 0; }

private:
    std::unordered_map<std::string, Vec2> offsets_;
    std::unordered_map<std::string, Vec4> vectors_;
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr makeMaterial(Vec4 color, std::string texture = {}) {
    auto m = std::make_shared<Material>();
    m->color = color;
    m->texture = std::move(texture);
    return m;
}

} // namespace eng
