// Drawing the interface with ImGui on a real (offscreen) GL context: labels show as text,
// greyed buttons are dimmer than live ones, held buttons darker; and the immediate-mode
// buttons click, even on a tap shorter than a frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <imgui.h>

#include "engine/components/Button.h"
#include "engine/components/Image.h"
#include "engine/components/Label.h"
#include "engine/components/UiRect.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/ImGuiImmediate.h"
#include "engine/ui/ImGuiLayer.h"
#include "engine/ui/UiDrawer.h"
#include "engine/ui/UiFills.h"
#include "engine/ui/UiLayout.h"
#include "tests/frontend/render/GlContext.h"
#include "tests/support/Headless.h"

namespace {

using testing_support::Headless;
constexpr int kW = 800, kH = 450; // the reference screen: 1 pixel per reference pixel

struct Drawn {
    std::vector<std::uint8_t> px;
    /// Mean colour of a box given top-left down (GL rows run bottom-up).
    glm::vec3 mean(eng::UiBox b) const {
        glm::vec3 sum(0);
        int n = 0;
        for (int y = int(b.y); y < int(b.y + b.h); ++y)
            for (int x = int(b.x); x < int(b.x + b.w); ++x) {
                const std::uint8_t* p = &px[(static_cast<std::size_t>(kH - 1 - y) * kW + x) * 4];
                sum += glm::vec3(p[0], p[1], p[2]);
                ++n;
            }
        return sum / float(n);
    }
    int brightIn(eng::UiBox b) const {
        int n = 0;
        for (int y = int(b.y); y < int(b.y + b.h); ++y)
            for (int x = int(b.x); x < int(b.x + b.w); ++x)
                n += px[(static_cast<std::size_t>(kH - 1 - y) * kW + x) * 4] > 200;
        return n;
    }
};

struct Fixture {
    render_test::GlContext gl{kW, kH};
    eng::ImGuiLayer layer;
    Headless h;
    bool ready = false;

    Fixture() {
        if (!gl.ok()) return;
        std::string error, note;
        ready = layer.init(error, note);
        h.load([](eng::Scene&) {});
    }
    eng::GameObject& element(const std::string& name, eng::UiBox b) {
        auto& o = h.scene().create(name);
        auto& r = o.add<eng::UiRect>();
        r.anchor = r.pivot = {0, 0};
        r.offset = {b.x, b.y};
        r.size = {b.w, b.h};
        return o;
    }
    Drawn draw() {
        layer.beginFrame(kW, kH, 1.0f / 60, {0, 0}, false, false);
        glViewport(0, 0, kW, kH);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        layer.drawInterface(eng::UiLayout::build(h.scene(), {kW, kH}));
        layer.render();
        Drawn d{gl.read()};
        gl.maybeSave(d.px, "ui_draw");
        return d;
    }
};

TEST(UiDraw, LabelsAndButtonStatesShowOnScreen) {
    Fixture f;
    if (!f.ready) GTEST_SKIP() << "no GL context: " << f.gl.error();
    auto& label = f.element("Score", {20, 20, 300, 60}).add<eng::Label>();
    label.text = "SCORE 1234";
    label.fontSize = 40;
    const eng::Vec4 blue{0.1f, 0.4f, 1.0f, 1.0f};
    const eng::UiBox liveBox{20, 200, 150, 150}, greyBox{320, 200, 150, 150}, heldBox{620, 200, 150, 150};
    auto& live = f.element("Live", liveBox).add<eng::Button>();
    auto& greyed = f.element("Greyed", greyBox).add<eng::Button>();
    auto& held = f.element("Held", heldBox).add<eng::Button>();
    live.color = greyed.color = held.color = blue;
    greyed.interactable = false;
    held.press();

    const Drawn d = f.draw();
    EXPECT_GT(d.brightIn({20, 20, 300, 60}), 400) << "no text drawn for the label";
    EXPECT_EQ(d.brightIn({20, 120, 300, 60}), 0) << "something drawn where nothing is";
    const eng::UiBox inner{40, 220, 110, 40}; // plate only, above any caption or icon
    const auto liveC = d.mean(inner);
    const auto greyC = d.mean({inner.x + 300, inner.y, inner.w, inner.h});
    const auto heldC = d.mean({inner.x + 600, inner.y + 4, inner.w, inner.h});
    EXPECT_GT(liveC.b, 200.0f);
    EXPECT_LT(greyC.b, liveC.b * 0.6f) << "a greyed button must look dimmer";
    EXPECT_LT(greyC.b - greyC.r, (liveC.b - liveC.r) * 0.5f) << "a greyed button must lose its colour";
    EXPECT_LT(heldC.b, liveC.b * 0.8f) << "a held button must look pressed";
    EXPECT_GT(heldC.b, greyC.b * 0.8f);
}

TEST(UiDraw, FontsCanBeBakedBeforeTheGlContextExistsAndKeepNoCpuCopies) {
    eng::ImGuiLayer layer;
    layer.prepareFonts(); // no GL context yet
    render_test::GlContext gl{kW, kH};
    if (!gl.ok()) GTEST_SKIP() << "no GL context: " << gl.error();
    std::string error, note;
    ASSERT_TRUE(layer.init(error, note)) << error;
    ASSERT_NE(layer.fonts().pick(40.0f), nullptr);
    if (layer.fonts().path().empty()) GTEST_SKIP() << note; // the built-in font stands in
    EXPECT_TRUE(note.empty()) << note;
    EXPECT_GE(layer.fonts().pick(40.0f)->FontSize, 40.0f * 0.95f);
    // The font file and the atlas's pixels are let go once the texture is made; every
    // bake keeps its glyphs.
    const ImFontAtlas& atlas = *layer.fonts().pick(40.0f)->ContainerAtlas;
    EXPECT_EQ(atlas.TexPixelsAlpha8, nullptr);
    EXPECT_TRUE(atlas.ConfigData.empty());
    for (const float size : {16.0f, 40.0f, 120.0f}) {
        const ImFont* font = layer.fonts().pick(size);
        EXPECT_NE(font->FindGlyphNoFallback('g'), nullptr) << size;
        EXPECT_NE(font->FindGlyphNoFallback(0xE9), nullptr) << size; // Latin-1 too
    }
    layer.shutdown();
}

TEST(UiDraw, LeavesTheSceneRenderersGlStateAndBuffersAlone) {
    Fixture f;
    if (!f.ready) GTEST_SKIP() << "no GL context: " << f.gl.error();
    f.element("Panel", {10, 10, 200, 100}).add<eng::Label>().text = "HUD";
    // Someone else's buffer, bound when the interface is drawn, keeps its contents.
    GLuint theirs = 0;
    glGenBuffers(1, &theirs);
    glBindBuffer(GL_ARRAY_BUFFER, theirs);
    const float data[4] = {1, 2, 3, 4};
    glBufferData(GL_ARRAY_BUFFER, sizeof data, data, GL_STATIC_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    f.layer.beginFrame(kW, kH, 1.0f / 60, {0, 0}, false, false);
    f.layer.drawInterface(eng::UiLayout::build(f.h.scene(), {kW, kH}));
    f.layer.render();
    GLint bound = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), theirs);
    float back[4] = {};
    glGetBufferSubData(GL_ARRAY_BUFFER, 0, sizeof back, back);
    EXPECT_EQ(back[0], 1.0f);
    EXPECT_EQ(back[3], 4.0f);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_GT(f.layer.drawCalls(), 0);
    glDeleteBuffers(1, &theirs);
}

/// Dark pixels (an outline over a light panel) in a box, and where they lie on average.
struct Ring {
    int count = 0;
    glm::vec2 centre{0};
};
Ring darkIn(const Drawn& d, eng::UiBox b) {
    Ring r;
    for (int y = int(b.y); y < int(b.y + b.h); ++y)
        for (int x = int(b.x); x < int(b.x + b.w); ++x)
            if (d.px[(static_cast<std::size_t>(kH - 1 - y) * kW + x) * 4] < 70) {
                ++r.count;
                r.centre += glm::vec2(x, y);
            }
    if (r.count) r.centre /= float(r.count);
    return r;
}

TEST(UiDraw, OutlinedTextHasItsRingFromTheOutlineLayerAsFromOffsetCopies) {
    Fixture f;
    if (!f.ready) GTEST_SKIP() << "no GL context: " << f.gl.error();
    f.element("Back", {0, 0, kW, kH}).add<eng::Image>().color = {0.8f, 0.8f, 0.8f, 1.0f};
    // Small and large text from several bakes; the second row of each pair holds a letter
    // outside ASCII, which the outline layer lacks, so that row is drawn with four copies.
    struct Case {
        float size;
        const char* text;
    };
    const Case cases[] = {{14, "MENU"},
                          {14, "M\xc3\x89NU"},
                          {40, "RIDE"},
                          {40, "R\xc3\x8f"
                               "DE"},
                          {90, "GO"},
                          {90, "G\xc3\x96"}};
    for (int i = 0; i < 6; ++i) {
        auto& l = f.element("Text" + std::to_string(i),
                            {20.0f + 390.0f * float(i % 2), 10.0f + 140.0f * float(i / 2), 360, 130})
                      .add<eng::Label>();
        l.text = cases[i].text;
        l.fontSize = cases[i].size;
        l.color = {1, 1, 1, 1};
    }
    const Drawn d = f.draw();
    for (int i = 0; i < 6; i += 2) {
        const eng::UiBox layer{20, 10.0f + 140.0f * float(i / 2), 360, 130};
        const eng::UiBox copies{layer.x + 390, layer.y, layer.w, layer.h};
        const Ring a = darkIn(d, layer), b = darkIn(d, copies);
        SCOPED_TRACE(cases[i].size);
        ASSERT_GT(b.count, 20) << "the offset copies drew no outline";
        EXPECT_GT(a.count, b.count * 0.6f) << "the outline layer is missing or too thin";
        EXPECT_LT(a.count, b.count * 1.6f) << "the outline layer is too thick";
        EXPECT_GT(d.brightIn(layer), d.brightIn(copies) / 2) << "the letters themselves must show on top";
        // The ring sits around the text, not beside it (both rows start alike).
        const glm::vec2 textCentre(layer.x + layer.w * 0.5f, layer.y + layer.h * 0.5f);
        EXPECT_LT(glm::length(a.centre - textCentre), cases[i].size * 0.35f);
    }
}

/// The pixels of one rounded fill over a grey backdrop, drawn by ImGui itself or by ours.
std::vector<std::uint8_t> roundedFill(Fixture& f, eng::UiBox b, float rounding, ImDrawFlags flags, bool ours,
                                      float& largestTriangle) {
    f.layer.beginFrame(kW, kH, 1.0f / 60, {0, 0}, false, false);
    glViewport(0, 0, kW, kH);
    glClearColor(0.4f, 0.5f, 0.6f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ImDrawList& l = *ImGui::GetBackgroundDrawList();
    const ImVec2 a(b.x, b.y), c(b.x + b.w, b.y + b.h);
    const int firstIndex = l.IdxBuffer.Size;
    if (ours) eng::addRoundedRectFilled(l, a, c, IM_COL32(20, 200, 90, 170), rounding, flags);
    else l.AddRectFilled(a, c, IM_COL32(20, 200, 90, 170), rounding, flags);
    largestTriangle = 0;
    for (int i = firstIndex; i + 2 < l.IdxBuffer.Size; i += 3) {
        const ImVec2 p = l.VtxBuffer[l.IdxBuffer[i]].pos, q = l.VtxBuffer[l.IdxBuffer[i + 1]].pos,
                     r = l.VtxBuffer[l.IdxBuffer[i + 2]].pos;
        largestTriangle =
            std::max(largestTriangle, std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f);
    }
    f.layer.render();
    return f.gl.read();
}

TEST(UiDraw, RoundedFillsCoverExactlyImGuisPixelsWithTheirMiddleAsOneRectangle) {
    Fixture f;
    if (!f.ready) GTEST_SKIP() << "no GL context: " << f.gl.error();
    struct Case {
        eng::UiBox box;
        float rounding;
        ImDrawFlags flags;
    };
    const Case cases[] = {
        {{40.3f, 30.7f, 500, 300}, 18, 0},                          // a panel
        {{100, 200, 180, 40}, 30, 0},                               // rounding past half the height: a pill
        {{60, 60, 300, 26}, 14, ImDrawFlags_RoundCornersBottom},    // a button's shadow strip
        {{500, 100, 120, 220}, 9, ImDrawFlags_RoundCornersTopLeft}, // one corner
        {{300, 350, 6, 5}, 12, 0},                                  // too small to round much
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box.x << "," << c.box.y << " " << c.box.w << "x" << c.box.h);
        float theirs = 0, ours = 0;
        const auto expected = roundedFill(f, c.box, c.rounding, c.flags, false, theirs);
        const auto got = roundedFill(f, c.box, c.rounding, c.flags, true, ours);
        ASSERT_EQ(got.size(), expected.size());
        int differing = 0;
        for (std::size_t i = 0; i < got.size(); ++i) differing += got[i] != expected[i];
        EXPECT_EQ(differing, 0);
        if (c.box.w * c.box.h > 5000) { // half the middle rectangle, against the fan's slivers
            EXPECT_GT(ours, 0.2f * c.box.w * c.box.h) << "largest of ImGui's own: " << theirs;
        }
    }
}

TEST(UiDraw, AnOverlayLeavesOutWhatAnOpaquePanelInFrontCoversWithTheSamePixels) {
    Fixture f;
    if (!f.ready) GTEST_SKIP() << "no GL context: " << f.gl.error();
    auto& back = f.element("Back", {100, 60, 300, 300}).add<eng::Image>();
    back.color = {0.9f, 0.2f, 0.1f, 1.0f};
    back.rounding = 0;
    auto& overlay = f.element("Dim", {0, 0, kW, kH}).add<eng::Image>();
    overlay.color = {0, 0, 0, 0.55f};
    overlay.rounding = 0;
    auto& panel = f.element("Panel", {150.5f, 80.25f, 420, 260}).add<eng::Image>();
    panel.rounding = 18;
    auto& text = f.element("Text", {150, 80, 420, 100}).add<eng::Label>();
    text.text = "HOW TO RIDE";
    text.fontSize = 40;
    // Just short of opaque (the same 8-bit colour), the panel covers nothing: the overlay is
    // drawn whole, as before.
    panel.color = {0.25f, 0.1f, 0.05f, 0.9995f};
    const Drawn whole = f.draw();
    const int wholeVertices = f.layer.vertices();
    panel.color.a = 1.0f;
    const Drawn cut = f.draw();
    EXPECT_GT(f.layer.vertices(), wholeVertices) << "the overlay was not drawn around the panel";
    int differing = 0;
    for (std::size_t i = 0; i < cut.px.size(); ++i) differing += cut.px[i] != whole.px[i];
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(eng::uiSolidAreas(eng::UiLayout::build(f.h.scene(), {kW, kH})).size(), 2u) << "back and panel";
}

struct GuiUser : eng::Behaviour {
    int clicks = 0;
    void onGui(eng::ImmediateGui& gui) override {
        gui.box({10, 10, 300, 200}, "Debug");
        if (gui.button({50, 60, 200, 80}, "Press me")) ++clicks;
    }
};

TEST(UiDraw, ImmediateButtonsClickOnReleaseAndOnATapWithinOneFrame) {
    Fixture f;
    if (!f.ready) GTEST_SKIP() << "no GL context: " << f.gl.error();
    eng::ImGuiImmediate immediate(f.layer);
    f.h.engine.setGui(&immediate);
    auto& user = f.h.scene().create("gui").add<GuiUser>();
    auto frame = [&](eng::Vec2 p, bool held, bool wentDown) {
        f.layer.beginFrame(kW, kH, 1.0f / 60, p, held, wentDown);
        f.h.engine.frame(1.0f / 60);
        immediate.endFrame();
        f.layer.render();
    };
    const eng::Vec2 on{150, 100}, off{600, 400};
    frame(on, false, false); // start-up frame: the behaviour starts
    frame(on, false, false);
    frame(on, true, true);  // press
    frame(on, true, false); // held
    EXPECT_EQ(user.clicks, 0);
    frame(on, false, false); // released over it: a click
    EXPECT_EQ(user.clicks, 1);
    frame(on, false, true); // a tap that came and went between two frames
    frame(on, false, false);
    EXPECT_EQ(user.clicks, 2);
    frame(on, true, true); // pressed on it, let go elsewhere: no click
    frame(off, true, false);
    frame(off, false, false);
    EXPECT_EQ(user.clicks, 2);
    EXPECT_EQ(immediate.items(), 2);
    f.h.engine.setGui(nullptr);
}

} // namespace
