// Procedural textures painted ahead (on a worker thread at start-up) are the same as those
// painted on demand, and are handed out once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/ProceduralTextures.h"

namespace {

TEST(ProceduralTextures, PreparedImagesMatchFreshOnesAndUnknownNamesStayUnknown) {
    std::vector<std::string> names(eng::proceduralTextureNames().begin(), eng::proceduralTextureNames().end());
    names.push_back("no such texture");
    eng::prepareProceduralTextures(names);
    for (std::string_view name : eng::proceduralTextureNames()) {
        eng::TextureImage first, second;
        ASSERT_TRUE(eng::makeProceduralTexture(name, first)) << name;  // the prepared one
        ASSERT_TRUE(eng::makeProceduralTexture(name, second)) << name; // painted now
        EXPECT_GT(first.width, 0) << name;
        EXPECT_EQ(first.width, second.width) << name;
        EXPECT_EQ(first.height, second.height) << name;
        EXPECT_EQ(first.rgba.size(), static_cast<std::size_t>(first.width) * first.height * 4u) << name;
        EXPECT_TRUE(first.rgba == second.rgba) << name;
    }
    eng::TextureImage none;
    EXPECT_FALSE(eng::makeProceduralTexture("no such texture", none));
    EXPECT_EQ(none.width, 0);
}

} // namespace
