#include "game/scenes/kit/Materials.h"

namespace game::scenes::kit {

namespace {
eng::MaterialPtr material(eng::Vec4 color, std::string texture = {}, eng::Vec2 scale = eng::Vec2(1.0f)) {
    auto m = eng::makeMaterial(color, std::move(texture));
    m->textureScale = scale;
    m->curved = true;
    return m;
}
} // namespace

std::vector<eng::MaterialPtr> Materials::all() const { return {solid, glow, road, ground, stripes}; }

Materials makeMaterials(const Palette& p) {
    Materials m;
    m.solid = material(eng::Vec4(1.0f));
    m.glow = material(eng::Vec4(1.0f));
    m.glow->lit = false;
    m.glow->emission = 0.8f;
    // The road's markings and the ground's pattern are meshes and vertex colours, not textures.
    m.road = material(p.road);
    m.ground = material(p.ground, p.groundTexture);
    // Everything else stands in front of the ground: drawn after the rest (the renderer's
    // "_DrawOrder"), it is shaded only where it shows.
    m.ground->setVector("_DrawOrder", eng::Vec4(1.0f, 0.0f, 0.0f, 0.0f));
    m.stripes = material(eng::Vec4(1.0f), "stripes", eng::Vec2(2.0f, 1.0f));
    if (p.glowingGround) {
        m.ground->lit = false;
        m.ground->emission = 0.5f;
    }
    return m;
}

} // namespace game::scenes::kit
