/*
 * Builds a small scene and a pooled effect from JSON text and steps them through about a second of
 * frames of 1/60 s, so that spinning, bobbing, fading, timed destruction and the return to the
 * pool run side by side. The fixture registers the component types first; the test then loads the
 * scene, builds the template and takes a copy of it from a pool. The frame loop gathers heights
 * and passing states that a look at the end would miss, and the checks after it compare them with
 * the values in the JSON.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/serialization/JsonValue.h"
#include "engine/vfx/ParticleSystem.h"
#include "game/Utils/FadeoutObject.h"
#include "game/Utils/Float.h"
#include "game/Utils/Installation/FeatureTypes.h"
#include "game/Utils/UtilsInstaller.h"
#include "tests/game/Utils/Support/LogCapture.h"
#include "tests/game/Utils/Support/PoolScope.h"
#include "tests/game/Utils/Support/TemplateProvider.h"
#include "tests/support/HeadlessWorld.h"

using engine::Ref;
using engine::SceneObject;

namespace scene_components_scene_tests {

// A spark effect template: its visual goes off after 0.5 s, its smoke fades 0.25 s, then it goes
// back to the pool.
constexpr const char* kSparkTemplate = R"({
  "name": "Spark",
  "components": [{"type": "FadeoutObject", "fields": {
      "_controlledVisual": {"ref": "Visual"}, "_fadeoutParticle": {"ref": "Smoke"},
      "_lifeTime": 0.5, "_usesPool": true}}],
  "children": [
    {"name": "Visual", "components": [{"type": "Rotate", "fields": {"_axis": 4, "_rotationSpeed": 180}}]},
    {"name": "Smoke", "components": [
      {"type": "ParticleSystem", "fields": {"main": {"playOnAwake": false, "startLifetime": {"constant": 2}},
                                            "emission": {"rateOverTime": 60}}},
      {"type": "FadeoutParticle", "fields": {"_fadeOutTime": 0.25}}]}
  ]
})";

// A battle corner: a bobbing buoy, a spinning fan and a mine that goes after 0.3 s.
constexpr const char* kScene = R"({"objects": [
  {"name": "Buoy", "transform": {"position": {"x": 0, "y": 1, "z": 0}},
   "components": [{"type": "Float", "fields": {"_step": 0.5, "_time": 0.25, "_ease": "Linear"}}]},
  {"name": "Fan", "components": [{"type": "Rotate", "fields": {"_rotationSpeed": 90}}]},
  {"name": "Mine", "components": [{"type": "DestroyAfterScript", "fields": {"lifeTime": 0.3}}]}
]})";

}  // namespace scene_components_scene_tests

class SceneComponentsSceneTests : public testing::Test {
protected:
    // The JSON names components by type string, so the types must be registered before a test
    // builds anything from it.
    SceneComponentsSceneTests() {
        engine::Log::SetConsoleEnabled(false);
        game::FeatureTypes types;
        game::UtilsInstaller::RegisterUtilsTypes(types);
    }
    ~SceneComponentsSceneTests() override { engine::Log::SetConsoleEnabled(true); }

    testing_support::HeadlessWorld world;
    game::test::TemplateProvider templates;
    // Declared last and so destroyed first: the container goes before the templates it was built
    // with and before the world.
    std::unique_ptr<engine::Container> container;
};

TEST_F(SceneComponentsSceneTests, ADocumentSceneRunsFadesSpinsBobsLifetimesAndPoolReturnsOverFrames) {
    using namespace scene_components_scene_tests;
    engine::SceneSystem& scenes = engine::SceneSystem::Current();
    const engine::JsonDocument sceneDocument = engine::JsonDocument::Parse(kScene, "Corner");
    // The builder holds the document by reference, so the document must be alive whenever a load
    // of "Corner" runs it.
    scenes.RegisterSceneBuilder("Corner", [&sceneDocument](engine::Scene& scene) {
        engine::SceneDocument::BuildScene(sceneDocument.Root(), scene, nullptr);
    });
    game::test::LogCapture log;
    scenes.LoadScene("Corner");
    world.Frames(1);
    ASSERT_EQ(log.Count(engine::LogType::Exception) + log.Count(engine::LogType::Error), 0);

    const engine::JsonDocument sparkDocument = engine::JsonDocument::Parse(kSparkTemplate, "Spark");
    SceneObject& spark =
        engine::SceneDocument::BuildTemplate(sparkDocument.Root(), scenes.AssetStorage(), "Spark", nullptr);
    container = game::test::BuildPoolScope(templates);
    game::ObjectPool& pool = container->Resolve<game::ObjectPool>();

    SceneObject& buoy = *scenes.FindObject("Buoy");
    SceneObject& fan = *scenes.FindObject("Fan");
    // The mine is destroyed during the loop. A Ref can still be asked whether its object is alive,
    // where a plain reference would dangle.
    const Ref<SceneObject> mine(scenes.FindObject("Mine"));
    SceneObject& copy = pool.Get(&spark);
    SceneObject& visual = copy.GetChild(0);
    SceneObject& smoke = copy.GetChild(1);
    // The template turns playOnAwake off, so the smoke emits here because taking the copy from the
    // pool started it.
    EXPECT_TRUE(smoke.GetComponent<engine::ParticleSystem>()->IsEmitting());

    float highest = 1, lowest = 1;
    bool visualOffBeforeReturn = false;
    for (int frame = 0; frame < 60; ++frame) {
        world.Frames(1);
        highest = std::max(highest, buoy.GetTransform().Position().y);
        lowest = std::min(lowest, buoy.GetTransform().Position().y);
        // This state lasts from about 0.5 s to 0.75 s, roughly 15 frames, and is over when the
        // loop ends, so it is caught on the way.
        if (copy.ActiveSelf() && !visual.ActiveSelf()) visualOffBeforeReturn = true;
        // Index 24 is the 25th pass, about 0.42 s in: past the mine's 0.3 s but before the
        // visual's 0.5 s.
        if (frame == 24) {
            EXPECT_FALSE(mine.IsAlive()) << "the mine's lifetime of 0.3 s is over";
            EXPECT_TRUE(copy.ActiveSelf());
        }
    }
    EXPECT_NEAR(highest, 1.5f, 1e-3f);
    EXPECT_NEAR(lowest, 0.5f, 1e-3f);
    EXPECT_NEAR(glm::length(fan.GetTransform().Up() - engine::Vector3(0, 1, 0)), 0.0f, 1e-5f)
        << "spins about Y";
    // About 61 frames at 90 degrees per second give some 91 degrees, so the dot product with the
    // old forward is near 0.
    EXPECT_LT(glm::dot(fan.GetTransform().Forward(), engine::Vector3(0, 0, 1)), 0.1f)
        << "turned about 90 degrees";
    EXPECT_TRUE(visualOffBeforeReturn) << "the visual goes first, the smoke fades after it";
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(pool.PooledObjectCount("Spark"), 1u);
    // This takes the copy out again, so the count has to be read before it. The two checks below
    // show that reuse switches both children back on.
    EXPECT_EQ(&pool.Get(&spark), &copy);
    EXPECT_TRUE(visual.ActiveSelf());
    EXPECT_TRUE(smoke.ActiveSelf());
    EXPECT_EQ(log.Count(engine::LogType::Exception) + log.Count(engine::LogType::Error), 0);
}
