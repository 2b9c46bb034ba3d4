/*
 * Builds the shipped player template from its JSON file, instantiates it under the test context's
 * root and checks the parts that PlayerCore has found: rigid body, hit collider, layer, avoidance
 * agent and health. The body part is equipped before the player is created, because its maximum
 * health comes from there.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/di_scene/SceneInjection.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/serialization/JsonValue.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Units/Health.h"
#include "game/Data/Idle/Parts/PartType.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/support/TempFolder.h"

namespace {

// A file that cannot be opened gives an empty string and no error, which is why the caller asserts
// that the text is not empty.
std::string ReadContent(const char* relative) {
    std::ifstream in(testing_support::SourceRoot() / "content" / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(PlayerTemplateTests, TheShippedPlayerBuildsIntoASceneWithItsBodyCollidersAndHitLayer) {
    units_test::UnitsTestContext context;
    // The 80 comes back in the last check: with no other bonus, the body's MaxHealth becomes the
    // starting health.
    context.Equip(game::EquipType::PartBody, game::PartType::Body, {{game::ParamType::MaxHealth, 80}},
                  "Body");
    const std::string text = ReadContent("Templates/Player.json");
    ASSERT_FALSE(text.empty());
    const engine::JsonDocument document = engine::JsonDocument::Parse(text, "Player");
    // The last argument is the asset registry; none is passed here, whereas DocumentTemplates
    // hands over the current one.
    engine::SceneObject& original = engine::SceneDocument::BuildTemplate(
        document.Root(), engine::SceneSystem::Current().AssetStorage(), "Player", nullptr);

    engine::SceneObject& object = engine::Instantiate(context.Root(), original);
    // Part of the set-up is deferred, such as enabling the avoidance agent, so the checks must
    // wait for these frames.
    context.World().Frames(2);

    auto* player = object.GetComponent<game::PlayerCore>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->RigidBody(), nullptr);
    EXPECT_TRUE(player->RigidBody()->IsKinematic());
    EXPECT_EQ(&player->RigidBody()->GetObject(), &object);
    ASSERT_NE(player->HitPoint(), nullptr);
    EXPECT_EQ(player->HitPoint()->GetObject().Name(), "HitPoint");
    EXPECT_EQ(context.World().Engine().Physics().Layers().Name(player->HitPoint()->GetObject().Layer()),
              "Player")
        << "the hit collider files the player on its faction's layer";
    EXPECT_NE(object.GetTransform().FindDeep("LevelCollider"), nullptr);
    auto* agent = object.GetComponent<engine::AvoidanceAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_TRUE(agent->Enabled()) << "the deferred initialisation enables local avoidance";
    // 1.1 is 0.6 + 0.5, so this value changes with the radius of the level collider in the shipped
    // template.
    EXPECT_FLOAT_EQ(agent->Radius(), 1.1f) << "the level collider's radius and half a unit";
    ASSERT_NE(player->Health(), nullptr);
    EXPECT_FLOAT_EQ(player->Health()->Value(), 80);
}
