/*
 * Checks the meshes that Image builds for its image types, the copies that shadow, outline and
 * glow effects add to them, and the texture registry's look-up by name. The fixture makes one 200
 * × 100 image with a bordered sprite; a test changes a property, asks for the mesh again through
 * GetMesh(1) and compares positions, UVs, colours or counts. Mesh positions are relative to the
 * image's centre, so the full rectangle runs from (-100, -50) to (100, 50). Several checks rely on
 * vertex order: in a quad, vertex 0 is the bottom-left corner and vertex 2 the top-right.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "engine/async/detail/FramePool.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshEffects.h"
#include "engine/ui/UiTextures.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/AllocationCounter.h"

using namespace engine;
using ui_tests::UiFixture;

namespace image_tests {

// Grows a box around the vertices, starting from an inverted one so that the first vertex sets
// both corners. An empty mesh would leave it inverted, so the test of a zero fill asks Empty()
// instead.
inline Rect Bounds(const UiMesh& mesh) {
    Vector2 min{1e9f}, max{-1e9f};
    for (const UiMeshVertex& v : mesh.Vertices()) {
        min = glm::min(min, v.position);
        max = glm::max(max, v.position);
    }
    return Rect::MinMax(min, max);
}

}  // namespace image_tests

using image_tests::Bounds;
using ui_tests::MeshArea;

class ImageTests : public UiFixture {
protected:
    // The sprite takes the left 64 × 64 half of a 128 × 64 texture, so its u runs from 0 to 0.5
    // and its v from 0 to 1. Its borders are 16 wide at the sides and 8 high at the bottom and
    // top; the UV and slicing checks are worked out from these numbers.
    ImageTests() {
        canvas = &MakeCanvas();
        image = &Child(*canvas, "Image", {200, 100}).AddComponent<Image>();
        auto s = std::make_shared<Sprite>();
        s->name = "Panel";
        s->texture = "Panel.png";
        s->rect = {0, 0, 64, 64};
        s->textureSize = {128, 64};
        s->border = {16, 8, 16, 8};
        sprite = s;
        image->SetSprite(sprite);
    }

    SceneObject* canvas = nullptr;
    Image* image = nullptr;
    SpritePtr sprite;
};

TEST_F(ImageTests, SimpleImageCoversItsRectangleWithTheSpritesUvs) {
    const UiMesh& mesh = image->GetMesh(1);
    EXPECT_EQ(Bounds(mesh), Rect(-100, -50, 200, 100));
    EXPECT_EQ(mesh.Segments()[0].texture, Ui().Textures().Find("Panel.png"));
    EXPECT_EQ(mesh.Vertices()[2].uv, Vector2(0.5f, 1));  // top-right: half the texture's width
}

TEST_F(ImageTests, PreserveAspectFitsTheSpriteInsideTheRectangle) {
    image->SetPreserveAspect(true);
    // The square sprite is limited by the height of 100, so it becomes 100 × 100 and is centred,
    // leaving 50 free on either side.
    EXPECT_EQ(Bounds(image->GetMesh(1)), Rect(-50, -50, 100, 100));
}

struct FillCase {
    FillMethod method;
    // Its meaning depends on the method: 0 is left and 1 right for a horizontal fill, 0 bottom and
    // 1 top for a vertical one.
    int origin;
    float amount;
    Rect bounds;  // of the mesh, for the straight fills
};

TEST_F(ImageTests, StraightFillsGrowFromTheirOrigin) {
    image->SetImageType(ImageType::Filled);
    // A quarter of the width 200 is 50, so from the right the fill starts at x = 100 - 50 = 50.
    // Half of the height 100 is 50, so from the top it starts at y = 0.
    const FillCase cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, {-100, -50, 50, 100}},
        {FillMethod::Horizontal, 1, 0.25f, {50, -50, 50, 100}},
        {FillMethod::Vertical, 0, 0.5f, {-100, -50, 200, 50}},
        {FillMethod::Vertical, 1, 0.5f, {-100, 0, 200, 50}},
    };
    for (const FillCase& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        const UiMesh& mesh = image->GetMesh(1);
        EXPECT_EQ(Bounds(mesh), c.bounds);
        // The texture must be cut along with the shape, not squeezed into it: a horizontal quarter
        // shows 0.5 × 0.25 = 0.125 of u, while a vertical fill keeps the full 0.5.
        EXPECT_NEAR(mesh.Vertices()[2].uv.x - mesh.Vertices()[0].uv.x,
                    c.method == FillMethod::Horizontal ? 0.5f * c.amount : 0.5f, 1e-6f);
    }
    // Nothing filled means no geometry at all, not a quad of zero width.
    image->SetFillAmount(0);
    EXPECT_TRUE(image->GetMesh(1).Empty());
    // Amounts above 1 are clamped to 1 when set.
    image->SetFillAmount(7);
    EXPECT_EQ(image->FillAmount(), 1);
}

TEST_F(ImageTests, RadialFillsCoverTheirShareOfTheRectangle) {
    image->SetImageType(ImageType::Filled);
    // Goes through the 3 methods with 4 origins and both directions. Area is compared because a
    // partial radial fill need not be a rectangle.
    for (FillMethod method : {FillMethod::Radial90, FillMethod::Radial180, FillMethod::Radial360}) {
        for (int origin = 0; origin < 4; ++origin) {
            for (bool clockwise : {true, false}) {
                image->SetFillMethod(method);
                image->SetFillOrigin(origin);
                image->SetFillClockwise(clockwise);
                // A full fill covers the whole rectangle; half of a radial fill about the centre or a
                // mid-edge covers half of it.
                image->SetFillAmount(1);
                EXPECT_NEAR(MeshArea(image->GetMesh(1)), 200 * 100, 0.5f);
                if (method != FillMethod::Radial90) {
                    image->SetFillAmount(0.5f);
                    EXPECT_NEAR(MeshArea(image->GetMesh(1)), 200 * 100 / 2, 0.5f);
                }
            }
        }
    }
    // Radial 360 from the bottom, clockwise, a quarter: the lower-left quarter about the centre.
    image->SetFillMethod(FillMethod::Radial360);
    image->SetFillOrigin(0);
    image->SetFillClockwise(true);
    image->SetFillAmount(0.25f);
    // Clockwise from the bottom leads to the left, so a quarter turn ends at the left edge's
    // middle and fills x -100 to 0 and y -50 to 0.
    const Rect quarter = Bounds(image->GetMesh(1));
    EXPECT_NEAR(quarter.x, -100, 1e-3f);
    EXPECT_NEAR(quarter.y, -50, 1e-3f);
    EXPECT_NEAR(quarter.width, 100, 1e-3f);
    EXPECT_NEAR(quarter.height, 50, 1e-3f);
}

TEST_F(ImageTests, SlicedImageKeepsItsBordersAndShrinksThemWhenTooSmall) {
    image->SetImageType(ImageType::Sliced);
    const UiMesh& mesh = image->GetMesh(1);
    // Nine parts, each a quad of two triangles with six indices.
    EXPECT_EQ(mesh.Indices().size(), 9u * 6u);
    // The bottom-left part is the border's size: 16 × 8.
    EXPECT_EQ(Bounds(mesh), Rect(-100, -50, 200, 100));
    // Vertex 2 is the inner corner of the first part: -100 + 16 = -84 and -50 + 8 = -42.
    EXPECT_EQ(mesh.Vertices()[2].position, Vector2(-84, -42));
    EXPECT_EQ(mesh.Vertices()[2].uv, Vector2(16.0f / 128, 8.0f / 64));
    // The minimum width is the two side borders, 16 + 16, while the preferred height is the
    // sprite's own 64.
    EXPECT_FLOAT_EQ(image->MinWidth(), 32);
    EXPECT_FLOAT_EQ(image->PreferredHeight(), 64);

    image->SetFillCenter(false);
    EXPECT_EQ(image->GetMesh(1).Indices().size(), 8u * 6u);

    RectOf(image->GetObject()).SetSizeDelta({16, 100});  // narrower than both side borders
    const UiMesh& narrow = image->GetMesh(1);
    EXPECT_EQ(Bounds(narrow), Rect(-8, -50, 16, 100));
    // The side borders need 32 but have 16, so each shrinks to 8 and they meet in the middle: -8 +
    // 8 = 0.
    EXPECT_EQ(narrow.Vertices()[2].position.x, 0);
}

TEST_F(ImageTests, ColourChangeRebuildsTheMeshWithTheNewColour) {
    // Reading the mesh here makes sure that it is built in white first, so the second check proves
    // a rebuild and not just a first build.
    EXPECT_EQ(image->GetMesh(1).Vertices()[0].color, PackUiColor(Color::White()));
    image->SetColor({1, 0, 0, 0.5f});
    EXPECT_EQ(image->GetMesh(1).Vertices()[0].color, PackUiColor(Color(1, 0, 0, 0.5f)));
}

TEST_F(ImageTests, ShadowAndOutlineDrawCopiesBehindTheGraphicAndRedrawWhenChanged) {
    auto& shadow = image->GetObject().AddComponent<Shadow>();
    shadow.SetEffectColor({0, 0, 0, 0.5f});
    shadow.SetEffectDistance({4, -4});
    const UiMesh& mesh = image->GetMesh(1);
    ASSERT_EQ(mesh.Vertices().size(), 8u);
    // The shadow's copy is moved by the effect distance: -100 + 4 = -96 and -50 - 4 = -54.
    EXPECT_EQ(mesh.Vertices()[0].position, Vector2(-96, -54));  // the copy comes first: drawn behind
    EXPECT_EQ(mesh.Vertices()[0].color, PackUiColor({0, 0, 0, 0.5f}));
    EXPECT_EQ(mesh.Vertices()[4].position, Vector2(-100, -50));
    // Only the effect changes here, not the image, yet the image's mesh must be rebuilt.
    shadow.SetEffectColor({1, 0, 0, 1});
    EXPECT_EQ(image->GetMesh(1).Vertices()[0].color, PackUiColor({1, 0, 0, 1}));

    // With the shadow off, the count is the outline's four copies plus the graphic, at four
    // vertices each.
    shadow.SetEnabled(false);
    image->GetObject().AddComponent<Outline>();
    EXPECT_EQ(image->GetMesh(1).Vertices().size(), 5u * 4u);
}

TEST_F(ImageTests, SoftShadowFadesOutFromItsSolidPartToItsSize) {
    auto& glow = image->GetObject().AddComponent<SoftShadow>();
    glow.SetEffectColor({1, 1, 0, 1});
    glow.SetSize(20);
    glow.SetSpread(0.5f);
    const UiMesh& mesh = image->GetMesh(1);
    // Nine glow parts of four vertices, followed by the image's own quad.
    ASSERT_EQ(mesh.Vertices().size(), 9u * 4u + 4u);
    // The glow reaches 20 beyond each edge: 200 + 40 = 240 and 100 + 40 = 140. A spread of 0.5
    // keeps the first 10 of those 20 solid.
    EXPECT_EQ(Bounds(mesh), Rect(-120, -70, 240, 140));
    // The corner part's outer vertex is clear, its inner one solid 10 beyond the rectangle.
    EXPECT_EQ(mesh.Vertices()[0].position, Vector2(-120, -70));
    // The packed colour holds alpha in its top byte.
    EXPECT_EQ(mesh.Vertices()[0].color >> 24, 0u);
    EXPECT_EQ(mesh.Vertices()[2].position, Vector2(-110, -60));
    EXPECT_EQ(mesh.Vertices()[2].color, PackUiColor({1, 1, 0, 1}));
}

TEST(UiTexturesTests, ATextureIsFoundByItsNameWithoutAllocatingOnceRegistered) {
    UiTextures textures;
    // Longer than any string kept in place, so that a look-up through a made string would allocate.
    const std::string_view name = "Sprites/Battle/Hud/ResourceCounterBackground.png";
    // The first look-up registers the name and may allocate, so this and the other name's look-up
    // come before the counter is made.
    const UiTextureId id = textures.Find(name);
    EXPECT_NE(id, kWhiteTexture);
    EXPECT_NE(textures.Find("Sprites/Battle/Hud/OtherBackground.png"), id);
    testing_support::AllocationCounter allocations;
    UiTextureId again = kWhiteTexture;
    for (int i = 0; i < 10; ++i) again = textures.Find(name);
    // Read before the expectations, so that nothing they allocate is counted.
    const std::uint64_t count = allocations.Count();
    EXPECT_EQ(again, id);
    EXPECT_EQ(textures.Get(id).name, name);
    // The count is compared only when the frame pool is enabled; the id and the name are checked
    // either way.
    if (engine::detail::FramePoolEnabled()) {
        EXPECT_EQ(count, 0u);
    }
}
