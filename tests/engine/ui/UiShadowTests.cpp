/*
 * Checks the soft shadow drawn around a rectangle: how far its mesh reaches, how its alpha falls
 * off, how its values are limited and how it is read from a document. The mesh tests work on a 100
 * × 40 rectangle centred on the origin and compare the box around the mesh's vertices with it. No
 * canvas is involved, since GetMesh() is called on the component directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/serialization/JsonValue.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiShadow.h"
#include "tests/support/HeadlessWorld.h"

using engine::Rect;
using engine::UiShadow;

namespace ui_shadow_tests {

// The box around the vertices of `mesh`.
inline Rect Extent(const engine::UiMesh& mesh) {
    // The bounds start inside out, so the first vertex replaces both. The mesh must have vertices
    // for the result to mean anything.
    engine::Vector2 min(1e9f), max(-1e9f);
    for (const auto& v : mesh.Vertices()) {
        min = glm::min(min, v.position);
        max = glm::max(max, v.position);
    }
    return Rect::MinMax(min, max);
}

}  // namespace ui_shadow_tests

class UiShadowTests : public testing::Test {
protected:
    // Both values go through the setters unchanged, so a test can pass ones that are out of range.
    UiShadow& Shadow(float size, float spread) {
        engine::SceneObject& object = engine::SceneObject::Create("Glow");
        object.AddRectTransform().SetSizeDelta({100, 40});
        UiShadow& shadow = object.AddComponent<UiShadow>();
        shadow.SetSize(size);
        shadow.SetSpread(spread);
        return shadow;
    }

    testing_support::HeadlessWorld world;
};

TEST_F(UiShadowTests, TheShadowReachesItsSizePastTheRectangleAndFadesOut) {
    UiShadow& shadow = Shadow(10, 0.5f);
    shadow.SetColor(engine::Color(1, 0, 0, 0.8f));
    const engine::UiMesh& mesh = shadow.GetMesh(1);
    // The rectangle spans -50..50 by -20..20, and a size of 10 pushes each side out to -60..60 by
    // -30..30.
    EXPECT_EQ(ui_shadow_tests::Extent(mesh), Rect(-60, -30, 120, 60));
    // The solid core reaches half the size; the alpha falls ring by ring after it.
    EXPECT_EQ(mesh.Vertices()[0].color, engine::PackUiColor(engine::Color(1, 0, 0, 0.8f)));
    float lowest = 1;
    // The alpha is the top byte of the packed colour, brought back to 0..1.
    for (const auto& v : mesh.Vertices()) lowest = std::min(lowest, float(v.color >> 24) / 255.0f);
    // The outermost vertices are faint but not fully transparent.
    EXPECT_GT(lowest, 0.0f);
    EXPECT_LT(lowest, 0.2f);
    EXPECT_FALSE(shadow.RaycastTarget());
}

TEST_F(UiShadowTests, NoSizeIsTheRectangleItselfAndValuesStayInRange) {
    // The size is held at 0 or above and the spread at 1 or below, so -5 becomes 0 and 3 becomes
    // 1.
    UiShadow& shadow = Shadow(-5, 3);
    EXPECT_EQ(shadow.Size(), 0.0f);
    EXPECT_EQ(shadow.Spread(), 1.0f);
    const engine::UiMesh& mesh = shadow.GetMesh(1);
    // With no size there are no rings, just the one quad.
    EXPECT_EQ(mesh.Vertices().size(), 4u);
    EXPECT_EQ(ui_shadow_tests::Extent(mesh), Rect(-50, -20, 100, 40));
    shadow.SetSize(20);
    shadow.SetSpread(1);
    // The reach depends on the size alone: 20 past each side even when the spread is at its limit.
    EXPECT_EQ(ui_shadow_tests::Extent(shadow.GetMesh(1)), Rect(-70, -40, 140, 80));
}

TEST_F(UiShadowTests, DocumentsNameItAndSetItsFields) {
    // Has to come before the lookup by name, which finds registered types.
    engine::RegisterUiComponents();
    const engine::ComponentType* type = engine::ComponentRegistry::Find("UiShadow");
    ASSERT_NE(type, nullptr);
    ASSERT_NE(type->readFields, nullptr);
    engine::SceneObject& object = engine::SceneObject::Create("Glow");
    object.AddRectTransform();
    auto& shadow = static_cast<UiShadow&>(object.AddComponent(*type));
    // Named so that the document stays alive while its root is being read.
    const engine::JsonDocument fields = engine::JsonDocument::Parse(R"({"size": 4, "spread": 0.25})");
    type->readFields(shadow, fields.Root(), {});
    EXPECT_EQ(shadow.Size(), 4.0f);
    // 0.25 has an exact float value, so an exact comparison holds.
    EXPECT_EQ(shadow.Spread(), 0.25f);
}
