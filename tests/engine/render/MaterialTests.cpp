#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/serialization/JsonErrors.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using render_tests::RenderFixture;

TEST_F(RenderFixture, MaterialFromContentReadsItsValuesOverTheShadersDefaults) {
    MaterialPtr material = Assets().LoadMaterial("Enemy");
    ASSERT_NE(material->GetShader(), nullptr);
    EXPECT_EQ(material->GetShader()->Name(), "Kovra/Opaque");
    EXPECT_EQ(material->PassCount(), 3);
    EXPECT_FLOAT_EQ(material->GetFloat("_Fill"), 90) << "its own value";
    EXPECT_FLOAT_EQ(material->GetFloat("FlashHardness"), 0) << "the shader's default";
    // A value of 0 could also come from a property nobody declared; HasProperty tells the two
    // apart.
    EXPECT_TRUE(material->HasProperty("FlashHardness"));
    EXPECT_FALSE(material->HasProperty("_NoSuchProperty"));
    EXPECT_EQ(material->GetMainColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(material->MainTextureOffset(), Vector2(0.5f, 0));
    EXPECT_EQ(material->GetTextureScale("_MainTex"), Vector2(2, 2));
    ASSERT_NE(material->MainTexture(), nullptr);
    EXPECT_EQ(material->MainTexture()->Width(), 64);
    EXPECT_EQ(material->MainTexture()->Height(), 32);
    EXPECT_TRUE(material->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(material->RenderQueue(), 2000);
    EXPECT_EQ(Assets().LoadMaterial("Glass")->RenderQueue(), 3000);
    // The same pointer comes back, so a change made to a loaded material reaches everything that
    // uses it.
    EXPECT_EQ(Assets().LoadMaterial("Enemy"), material) << "shared";
}

TEST_F(RenderFixture, BrokenMaterialsNameWhatIsMissing) {
    // Each pair holds a material to load and the part of the message that must name the cause; the
    // rest of the wording is free.
    const std::pair<const char*, const char*> cases[] = {
        {"NoSuchMaterial", "Material 'NoSuchMaterial' not found"},
        {"MissingShader", "the shader 'No/Such/Shader' does not exist"},
    };
    for (const auto& [name, problem] : cases) {
        try {
            Assets().LoadMaterial(name);
            ADD_FAILURE() << name << " loaded";
        } catch (const Exception& e) {
            EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << e.what();
        }
    }
    // Loading directly throws on bad image data, whereas looking up an unknown shader returns
    // null, so callers have to handle the two differently.
    EXPECT_THROW(Assets().LoadTexture("NotAnImage"), FormatException);
    EXPECT_EQ(Shader::Find("No/Such/Shader"), nullptr);
}

// A texture that cannot be loaded stops no material: a stand-in of its name (without pixels, drawn as
// a checker) takes its place, with a warning once. A header promising 60000 x 60000 pixels to a few
// bytes of image data is refused before any decoder allocates for it.
TEST_F(RenderFixture, ATextureThatCannotBeLoadedIsReplacedByItsStandInWithAWarning) {
    std::vector<std::string> warnings;
    const auto id = Log::Subscribe([&](std::string_view message, std::string_view, LogType type) {
        if (type == LogType::Warning) warnings.emplace_back(message);
    });
    // The order of the loads matters: the first warning is expected from this one, the second from
    // HugeHeader.
    MaterialPtr missing = Assets().LoadMaterial("MissingTexture");
    Texture2DPtr huge = Assets().LoadTextureOrStandIn("HugeHeader");
    EXPECT_EQ(Assets().LoadTextureOrStandIn("HugeHeader"), huge) << "reported once";
    // Done before the first assertion that can leave the test, because the callback writes to a
    // local vector.
    Log::Unsubscribe(id);

    ASSERT_NE(missing->MainTexture(), nullptr);
    EXPECT_EQ(missing->MainTexture()->Name(), "NoSuchTexture");
    ASSERT_NE(huge, nullptr);
    EXPECT_EQ(huge->Name(), "HugeHeader");
    EXPECT_TRUE(huge->Encoded().empty());
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("Texture 'NoSuchTexture' not found"), std::string::npos) << warnings[0];
    // At four bytes a pixel the promised picture would need 14.4 billion bytes.
    EXPECT_NE(warnings[1].find("60000x60000 needs"), std::string::npos) << warnings[1];

    const std::optional<std::string> bytes = AssetRegistry::Current().ReadText("Textures/HugeHeader.png");
    ASSERT_TRUE(bytes.has_value());
    try {
        Bitmap::Decode(*bytes);
        ADD_FAILURE() << "decoded";
    } catch (const FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("more than its"), std::string::npos) << e.what();
    }
}

TEST_F(RenderFixture, RendererMakesItsOwnMaterialOnFirstAccessAndKeepsIt) {
    MaterialPtr shared = Assets().LoadMaterial("Enemy");
    SceneObject& a = SceneObject::Create("A");
    SceneObject& b = SceneObject::Create("B");
    auto& first = a.AddComponent<MeshRenderer>();
    auto& second = b.AddComponent<MeshRenderer>();
    first.SetSharedMaterial(shared);
    second.SetSharedMaterial(shared);

    // The first call copies the shared material and puts the copy in the renderer's place for it.
    // Code that only wants to read should use SharedMaterial, which makes no copy.
    MaterialPtr own = first.GetMaterial();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->Name(), "Enemy (Instance)");
    EXPECT_EQ(first.GetMaterial(), own) << "made once";
    EXPECT_EQ(first.SharedMaterial(), own) << "the renderer now draws with its copy";
    own->SetFloat("_Fill", 180);
    own->SetMainTextureOffset({0, 3});
    EXPECT_FLOAT_EQ(shared->GetFloat("_Fill"), 90);
    EXPECT_EQ(shared->MainTextureOffset(), Vector2(0.5f, 0));
    // The other renderer still points at the original: the copy belongs to the first one alone.
    EXPECT_EQ(second.SharedMaterial(), shared);
    first.SetSharedMaterial(shared);
    // The test still holds the old copy, so its address cannot be reused and the comparison is
    // reliable.
    EXPECT_NE(first.GetMaterial(), own) << "a new shared material gets a new copy";
}

TEST_F(RenderFixture, PropertyBlockOverridesOneRendererAndIsCopiedInAndOut) {
    SceneObject& object = SceneObject::Create("Enemy");
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(Assets().LoadMaterial("Enemy"));
    EXPECT_FALSE(renderer.HasPropertyBlock());
    MaterialPropertyBlock block;
    block.SetFloat("FlashHardness", 0.75f);
    // The renderer keeps the values as they are at this moment; later changes to the block need
    // another call, so the read below gives 0.75 and not 1.
    renderer.SetPropertyBlock(block);
    block.SetFloat("FlashHardness", 1);  // not applied yet
    MaterialPropertyBlock read;
    renderer.GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat("FlashHardness"), 0.75f);
    EXPECT_FLOAT_EQ(renderer.SharedMaterial()->GetFloat("FlashHardness"), 0) << "the material is untouched";
    EXPECT_EQ(renderer.SharedMaterial(), Assets().LoadMaterial("Enemy")) << "and still shared";
    // Setting an empty block is the way to remove the overrides, after which the renderer counts
    // as having none.
    renderer.SetPropertyBlock(MaterialPropertyBlock());
    EXPECT_FALSE(renderer.HasPropertyBlock());
}

TEST_F(RenderFixture, ShaderGlobalsAndPropertyIdentifiers) {
    // An identifier stands for a name, so asking twice must give the same one, and different names
    // must not share one.
    EXPECT_EQ(Shader::PropertyToID("_Fill"), Shader::PropertyToID("_Fill"));
    EXPECT_NE(Shader::PropertyToID("_Fill"), Shader::PropertyToID("_UnscaledTime"));
    Shader::SetGlobalFloat("_UnscaledTime", 12.5f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_UnscaledTime"), 12.5f);
    // Sets and reads by identifier, where the float above goes by name.
    Shader::SetGlobalColor(Shader::PropertyToID("_Tint"), Color(0.5f, 0.25f, 1, 1));
    EXPECT_EQ(Shader::GetGlobalColor(Shader::PropertyToID("_Tint")), Color(0.5f, 0.25f, 1, 1));
    Shader::EnableKeyword("_SHADOWS_ON");
    EXPECT_TRUE(Shader::IsKeywordEnabled("_SHADOWS_ON"));
    // Keywords are global, so one left on would also hold for whatever is drawn later.
    Shader::DisableKeyword("_SHADOWS_ON");
    EXPECT_FALSE(Shader::IsKeywordEnabled("_SHADOWS_ON"));
}

TEST_F(RenderFixture, TemplateRenderersAndCamerasReadTheirAssetsByName) {
    SceneObject& turret = Instantiate(world.Engine().Assets().LoadTemplate("Turret"));
    auto* renderer = turret.GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Pointer equality shows that the template took the shared material and made no copy.
    EXPECT_EQ(renderer->SharedMaterial(), Assets().LoadMaterial("Enemy"));
    EXPECT_EQ(renderer->ShadowCasting(), ShadowCastingMode::Off);
    ASSERT_NE(renderer->DrawnMesh(), nullptr);
    EXPECT_EQ(renderer->DrawnMesh()->VertexCount(), 24);
    auto* camera = turret.GetTransform().Find("Eye")->GetObject().GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 40);
    EXPECT_EQ(camera->TargetTexture(), Assets().LoadRenderTexture("Collab"));
    EXPECT_EQ(camera->ClearFlags(), CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->BackgroundColor(), Color(0, 0, 1, 1));
    try {
        // The missing material is noticed while the template loads, not when it is instantiated.
        // The error arrives as a mapping error but must still name the material.
        world.Engine().Assets().LoadTemplate("MissingMaterial");
        FAIL() << "expected an error";
    } catch (const JsonMappingException& e) {
        EXPECT_NE(std::string(e.what()).find("Material 'NoSuchMaterial' not found"), std::string::npos)
            << e.what();
    }
}

TEST_F(RenderFixture, SpriteBoundsComeFromTheSpriteResolver) {
    // Knows one sprite, 2 x 1 units with its pivot at (0, 0), and answers nothing for other names.
    SpriteRenderer::SetSpriteResolver([](std::string_view name) -> std::optional<SpriteShape> {
        if (name != "Coin") return std::nullopt;
        return SpriteShape{{2.0f, 1.0f}, {0.0f, 0.0f}, "Icons", {}};
    });
    SceneObject& object = SceneObject::Create("Icon");
    object.GetTransform().SetPosition({10, 0, 0});
    object.GetTransform().SetLocalScale({3, 3, 3});
    auto& sprite = object.AddComponent<SpriteRenderer>();
    EXPECT_EQ(sprite.SpriteBounds().Size(), Vector3(0.0f)) << "no sprite yet";
    sprite.SetSprite("Coin");
    EXPECT_EQ(sprite.SpriteBounds().Size(), Vector3(2, 1, 0));
    // With the pivot in the corner the centre lies half the size away, at (1, 0.5).
    EXPECT_EQ(sprite.SpriteBounds().center, Vector3(1, 0.5f, 0)) << "pivot at the bottom-left corner";
    // World bounds add scale and position: 10 + 3 * 1 = 13 and 3 * 0.5 = 1.5, and the size grows
    // to 6 x 3.
    EXPECT_EQ(sprite.GetBounds().center, Vector3(13, 1.5f, 0));
    EXPECT_EQ(sprite.GetBounds().Size(), Vector3(6, 3, 0));
    EXPECT_EQ(sprite.SharedMaterial()->Name(), "Sprites-Default");
    // An unknown name must clear the bounds, not leave those of the previous sprite.
    sprite.SetSprite("Unknown");
    EXPECT_EQ(sprite.SpriteBounds().Size(), Vector3(0.0f));
    // The resolver is shared by all sprite renderers, so it is taken out before the next test.
    SpriteRenderer::SetSpriteResolver({});
}

// Culling asks for every sprite's bounds each frame: a shape found is asked of the resolver once for
// its name and resolver, a shape not found is asked for again (its sheet may come later), and a new
// name or a new resolver looks it up afresh.
TEST_F(RenderFixture, ASpritesShapeIsLookedUpOnceForItsNameAndResolver) {
    int lookups = 0;
    bool known = false;
    float width = 2;
    // Captures the counter, the flag and the width by reference, so the test can change the
    // answers without installing another resolver.
    auto resolver = [&](std::string_view name) -> std::optional<SpriteShape> {
        ++lookups;
        if (!known) return std::nullopt;
        return SpriteShape{
            {name == "Wide" ? 4.0f : width, 1.0f}, {0.5f, 0.5f}, "Sprites/SheetWithALongName.png", {}};
    };
    SpriteRenderer::SetSpriteResolver(resolver);
    auto& sprite = SceneObject::Create("Icon").AddComponent<SpriteRenderer>();
    sprite.SetSprite("Coin");
    EXPECT_EQ(sprite.SpriteBounds().Size(), Vector3(0.0f));
    EXPECT_EQ(sprite.SpriteBounds().Size(), Vector3(0.0f));
    EXPECT_EQ(lookups, 2) << "not found: asked again";
    known = true;
    // Three requests raise the count only from 2 to 3: the first finds the shape and the other two
    // reuse it.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sprite.SpriteBounds().Size(), Vector3(2, 1, 0));
    EXPECT_EQ(lookups, 3);
    sprite.SetSprite("Wide");
    EXPECT_EQ(sprite.SpriteBounds().Size(), Vector3(4, 1, 0));
    EXPECT_EQ(lookups, 4);
    // Going back to an earlier name costs a lookup again, as only the shape of the current name is
    // kept.
    sprite.SetSprite("Coin");
    EXPECT_EQ(sprite.SpriteBounds().Size(), Vector3(2, 1, 0));
    EXPECT_EQ(lookups, 5);
    // The new width alone would go unnoticed while the shape is kept; installing the resolver
    // again is what discards it.
    width = 3;
    SpriteRenderer::SetSpriteResolver(resolver);
    EXPECT_EQ(sprite.SpriteBounds().Size(), Vector3(3, 1, 0)) << "a new resolver answers afresh";
    EXPECT_EQ(lookups, 6);
    // Needed before the test returns, since the resolver refers to local variables.
    SpriteRenderer::SetSpriteResolver({});
}
