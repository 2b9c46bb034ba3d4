/*
 * Checks that the ring changes materials only on its own faces. Three renderers start on one
 * shared material, two of them wired into the ring; the tests call the ring and then compare
 * material pointers and properties to see which renderers got an instance of their own and whether
 * the shared asset stayed as it was.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "game/Utils/Visual/RadialFIllProgressRenderer.h"
#include "tests/support/HeadlessWorld.h"

using engine::SceneObject;

// A ring whose two faces share one material asset with a third, unrelated renderer.
class RadialFIllProgressRendererTests : public testing::Test {
protected:
    RadialFIllProgressRendererTests() {
        engine::Log::SetConsoleEnabled(false);
        shared = std::make_shared<engine::Material>(nullptr, "Ring");
        SceneObject& object = SceneObject::Create("Timer");
        front = &Face(object, "Front");
        back = &Face(object, "Back");
        bystander = &Face(object, "Other");
        ring = &object.AddComponent<game::RadialFIllProgressRenderer>();
        ring->rendererFront = front;
        ring->rendererBack = back;
    }
    ~RadialFIllProgressRendererTests() override { engine::Log::SetConsoleEnabled(true); }

    engine::MeshRenderer& Face(SceneObject& parent, const char* name) {
        auto& renderer =
            SceneObject::Create(name, &parent.GetTransform()).AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(shared);
        return renderer;
    }

    testing_support::HeadlessWorld world;
    // Kept by the test so that pointer comparison can tell the asset from an instance made of it.
    engine::MaterialPtr shared;
    engine::MeshRenderer* front = nullptr;
    engine::MeshRenderer* back = nullptr;
    engine::MeshRenderer* bystander = nullptr;
    game::RadialFIllProgressRenderer* ring = nullptr;
};

// The fill is given as a fraction and stored in degrees: 0.25 * 360 = 90, and 1 gives 360. Writing
// it to the shared asset would fill each renderer that uses it, so the front face must have left
// that asset by then.
TEST_F(RadialFIllProgressRendererTests, SetupFillsTheFrontFaceInDegreesOnItsOwnInstance) {
    const int fill = engine::Shader::PropertyToID("_Fill");
    ring->Setup(0.25f);
    EXPECT_NE(front->SharedMaterial(), shared);
    EXPECT_FLOAT_EQ(front->SharedMaterial()->GetFloat(fill), 90.0f);
    ring->Setup(1);
    EXPECT_FLOAT_EQ(front->SharedMaterial()->GetFloat(fill), 360.0f);
    EXPECT_FALSE(shared->HasProperty(fill));
    EXPECT_EQ(back->SharedMaterial(), shared) << "the back face is not touched";
    EXPECT_EQ(bystander->SharedMaterial(), shared);
}

// Each face takes the texture on its own instance, so the asset and the third renderer still have
// none.
TEST_F(RadialFIllProgressRendererTests, SetupTextureShowsTheTextureOnBothFacesOnly) {
    auto texture = std::make_shared<engine::Texture2D>("Coin", 8, 8);
    ring->SetupTexture(texture);
    EXPECT_EQ(front->SharedMaterial()->MainTexture(), texture);
    EXPECT_EQ(back->SharedMaterial()->MainTexture(), texture);
    EXPECT_EQ(shared->MainTexture(), nullptr);
    EXPECT_EQ(bystander->SharedMaterial()->MainTexture(), nullptr);
    // The same instances take the fill afterwards.
    const engine::MaterialPtr instance = front->SharedMaterial();
    // A later fill must reuse the instance; a fresh one taken from the asset would lose the
    // texture.
    ring->Setup(0.5f);
    EXPECT_EQ(front->SharedMaterial(), instance);
    EXPECT_EQ(instance->MainTexture(), texture);
}

// The fill uses the front face alone and does nothing without it, while the texture needs both
// faces and throws when either is missing.
TEST_F(RadialFIllProgressRendererTests, AMissingFaceIsSkippedByTheFillButRefusedByTheTexture) {
    ring->rendererFront.Reset();
    EXPECT_NO_THROW(ring->Setup(0.5f));
    EXPECT_THROW(ring->SetupTexture(nullptr), engine::InvalidOperationException);
    ring->rendererFront = front;
    ring->rendererBack.Reset();
    EXPECT_THROW(ring->SetupTexture(nullptr), engine::InvalidOperationException);
    // A face without a material is a configuration error too, named as such.
    front->SetSharedMaterials({});
    // The back face is still unset here, which the fill does not mind, so the error comes from the
    // front face's empty material list. The exception is caught by hand because its message is
    // checked too.
    try {
        ring->Setup(0.5f);
        FAIL() << "expected a configuration error";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("has no material"), std::string::npos) << e.what();
    }
}
