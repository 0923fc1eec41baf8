/*
 * Marks a past best distance in the world and on the HUD. One mesh is placed at z = metres, and a
 * behaviour on the same object compares the rider's z with that figure at each GUI pass, so the
 * words go away once the gate is passed.
 */
#include "game/scenes/endless/BestMarker.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <cstdio>

#include "engine/components/Shapes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/ImmediateGui.h"
#include "game/scenes/kit/SceneObjects.h"
#include "game/scenes/endless/Variant.h"

namespace game::scenes::endless {

namespace {

constexpr float kPostHeight = 5.0f;
constexpr float kPostWidth = 0.5f;
constexpr float kBannerHeight = 1.2f;

eng::MeshPtr gateMesh() {
    eng::Mesh m;
    const eng::Vec3 post{kPostWidth, kPostHeight, kPostWidth};
    // Lifting each post by half its height stands its foot on y = 0.
    for (float side : {-1.0f, 1.0f})
        m.append(eng::shapes::box(post, kBestMarkerColor),
                 glm::translate(eng::Mat4(1.0f), eng::Vec3(side * kRailX, 0.5f * kPostHeight, 0.0f)));
    // The extra post width takes the banner to the outer faces of both posts. Its centre at 5 -
    // 0.6 = 4.4 puts its top level with theirs.
    m.append(eng::shapes::box({2.0f * kRailX + kPostWidth, kBannerHeight, 0.3f}, kBestMarkerColor),
             glm::translate(eng::Mat4(1.0f), eng::Vec3(0.0f, kPostHeight - 0.5f * kBannerHeight, 0.0f)));
    return std::make_shared<eng::Mesh>(std::move(m));
}

/// "BEST 1234 M" on the HUD while the rider has not yet passed the gate.
class BestMarkerHud : public eng::Behaviour {
public:
    double metres = 0.0;
    void onGui(eng::ImmediateGui& gui) override {
        const eng::GameObject* rider = findWithTag("Player");
        // Without a rider nothing is drawn; exactly at the gate the words still show.
        if (!rider || rider->transform().position().z > metres) return;
        const float width = 190.0f; // top centre, between the distance and the coins
        // A screen 800 wide gives x = 305; one narrower than the box keeps it at the left edge.
        const float x = std::max(0.0f, (static_cast<float>(engine().screen().width) - width) * 0.5f);
        gui.box({x, 16.0f, width, 30.0f}, bestMarkerWords(metres));
    }
};

} // namespace

std::string bestMarkerWords(double metres) {
    char words[48];
    // Rounds to whole metres, so 1234.6 reads "BEST 1235 M"; words too long for the buffer would
    // be cut, not overrun it.
    std::snprintf(words, sizeof words, "BEST %.0f M", metres);
    return words;
}

eng::GameObject& addBestMarker(eng::Scene& scene, double metres, const kit::Materials& mats) {
    eng::GameObject& gate =
        kit::meshObject(scene, "BestMarker", nullptr, gateMesh(), mats.glow, {0.0f, 0.0f, static_cast<float>(metres)});
    gate.add<BestMarkerHud>().metres = metres;
    return gate;
}

} // namespace game::scenes::endless
