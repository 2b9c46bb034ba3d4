/*
 * Checks what the UI hands to the renderer after a frame: the order of draw commands, vertex
 * positions and colours, mask clipping and the merging of quads. The tests build canvases out of
 * named squares, run a frame so that the draw list is made again, and then read it back. A command
 * carries one texture id, so giving squares different textures lets a test tell which square a
 * command came from.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRenderBackend.h"
#include "engine/ui/UiTextures.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using ui_tests::UiFixture;

class UiDrawListTests : public UiFixture {
protected:
    // Adds a 100 × 100 image with a sprite of its own. The texture name decides whether
    // neighbouring squares can share a command.
    Image& Square(SceneObject& parent, const std::string& name, const std::string& texture,
                  Vector2 position = {0, 0}) {
        auto& image = Child(parent, name, {100, 100}, position).AddComponent<Image>();
        auto sprite = std::make_shared<Sprite>();
        sprite->name = name;
        sprite->texture = texture;
        image.SetSprite(SpritePtr(sprite));
        return image;
    }
    // Lists one id per command in draw order, so it matches the squares one to one only while
    // neighbours have different textures.
    std::vector<UiTextureId> DrawnTextures() {
        std::vector<UiTextureId> textures;
        for (const auto& command : Ui().DrawList().Commands()) textures.push_back(command.texture);
        return textures;
    }
    UiTextureId Texture(const std::string& name) { return Ui().Textures().Find(name); }
};

TEST_F(UiDrawListTests, GraphicsAreDrawnParentsFirstThenChildrenInSiblingOrderAndCanvasesBySortingOrder) {
    SceneObject& top = MakeCanvas("Top", 1);
    SceneObject& bottom = MakeCanvas("Bottom", 0);
    Square(top, "T", "t.png");
    Image& a = Square(bottom, "A", "a.png");
    Square(a.GetObject(), "A1", "a1.png");
    Square(bottom, "B", "b.png");
    world.Frames(1);
    EXPECT_EQ(DrawnTextures(), (std::vector<UiTextureId>{Texture("a.png"), Texture("a1.png"),
                                                         Texture("b.png"), Texture("t.png")}));
    // A is the first graphic drawn, which is depth 0.
    EXPECT_EQ(a.Depth(), 0);
    // Four squares of one quad each, with two triangles to a quad: 4 × 2 = 8.
    EXPECT_EQ(Ui().NullBackend().LastTriangleCount(), 8u);
    EXPECT_GE(Ui().NullBackend().FramesDrawn(), 1);

    // A1 moves along with A, because children are drawn right after their parent and before its
    // next sibling.
    a.GetObject().GetTransform().SetAsLastSibling();
    world.Frames(1);
    EXPECT_EQ(DrawnTextures(), (std::vector<UiTextureId>{Texture("b.png"), Texture("a.png"),
                                                         Texture("a1.png"), Texture("t.png")}));
}

TEST_F(UiDrawListTests, VerticesArePlacedOnTheScreenAndFadedByCanvasGroups) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& panel = Child(canvas, "Panel", {1000, 2000});
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Image& image = Square(panel, "Icon", "icon.png", {100, 0});
    image.SetColor({1, 1, 1, 0.5f});
    RectOf(image.GetObject()).SetLocalScale({2, 2, 1});
    world.Frames(1);
    const auto& vertices = Ui().DrawList().Vertices();
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(vertices[0].position, Vector2(500, 900));  // centre 600, 1000; 200 wide when scaled
    EXPECT_EQ(vertices[2].position, Vector2(700, 1100));
    // The top byte of the packed colour is the alpha: 255 × 0.25 = 63.75, which rounds to 64.
    EXPECT_EQ(vertices[0].color >> 24, 64u);  // 0.5 × 0.5 of 255

    // At alpha 0 the quad is left out of the list altogether instead of being drawn transparent.
    panel.GetComponent<CanvasGroup>()->SetAlpha(0);
    world.Frames(1);
    EXPECT_TRUE(Ui().DrawList().Commands().empty());
}

TEST_F(UiDrawListTests, MaskClipsItsChildrenButNotItself) {
    SceneObject& canvas = MakeCanvas();
    Image& viewport = Square(canvas, "Viewport", "view.png");
    viewport.GetObject().AddComponent<Mask>();
    Square(viewport.GetObject(), "Row", "row.png");
    Square(canvas, "After", "after.png");
    world.Frames(1);
    const auto& commands = Ui().DrawList().Commands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_FALSE(commands[0].clipped);
    EXPECT_TRUE(commands[1].clipped);
    // The clip rectangle is the mask's own on the screen: 100 × 100 around (500, 1000) starts at
    // (450, 950).
    EXPECT_EQ(commands[1].clipRect, Rect(450, 950, 100, 100));
    EXPECT_FALSE(commands[2].clipped);

    // Hiding the mask's graphic drops its own command; those of Row and After remain.
    viewport.GetObject().GetComponent<Mask>()->SetShowMaskGraphic(false);
    world.Frames(1);
    EXPECT_EQ(Ui().DrawList().Commands().size(), 2u);
}

TEST_F(UiDrawListTests, InactiveAndDisabledGraphicsAreNotDrawnAndQuadsOfOneTextureShareACommand) {
    SceneObject& canvas = MakeCanvas();
    Square(canvas, "A", "same.png");
    Square(canvas, "B", "same.png", {200, 0});
    Image& off = Square(canvas, "Off", "other.png");
    off.SetEnabled(false);
    Square(canvas, "Hidden", "other.png").GetObject().SetActive(false);
    world.Frames(1);
    ASSERT_EQ(Ui().DrawList().Commands().size(), 1u);
    // A quad takes six indices, so 12 shows that both A and B are in the one command.
    EXPECT_EQ(Ui().DrawList().Commands()[0].indexCount, 12u);
    // A graphic that is not drawn has depth -1.
    EXPECT_EQ(off.Depth(), -1);
}
