// Procedural textures made ahead on a worker thread are the same as those made on demand.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/ProceduralTextures.h"

namespace {

TEST(ProceduralTextures, PreparedImagesMatchFreshOnesAndUnknownNamesStayUnknown) {
    eng::prepareProceduralTextures();
    for (std::string_view name : eng::proceduralTextureNames()) {
        eng::TextureImage first, second;
        ASSERT_TRUE(eng::makeProceduralTexture(name, first)) << name; // prepared, or made now
        ASSERT_TRUE(eng::makeProceduralTexture(name, second)) << name;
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
