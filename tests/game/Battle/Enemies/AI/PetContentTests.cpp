/*
 * Loads the shipped configurations and templates from the content files and plays pets against a
 * shipped melee enemy in the test battle context. The constructor serves the assets, fills the
 * definitions, builds the templates into a map by object name and then opens a child container
 * with an object pool. A test looks a pet's configuration up by name and follows its prefab's name
 * into that map, so a broken link between configuration and template fails here. Pets are
 * instantiated through the child container, the enemies through the units' root.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/di_scene/ComponentRegistration.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneSystem.h"
#include "engine/serialization/JsonValue.h"
#include "game/Battle/Enemies/AI/Pets/CapybaraAIState.h"
#include "game/Battle/Enemies/AI/Pets/PlayerSummonedAlliesController.h"
#include "game/Battle/Enemies/AI/StatesData/OctopusPetMovementAIStateData.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/SpawnPoint.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Contexts/Installers/EngineServicesInstaller.h"
#include "game/Core/App/Advertisement/AdvertisementEvents.h"
#include "game/Core/FSM/Runtime/Core/FSMDataObject.h"
#include "game/Data/Idle/EnemyProgressionConfig.h"
#include "game/Progress/Pets/PetController.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "tests/game/Battle/Enemies/AI/AiTestContext.h"
#include "tests/game/Battle/Player/Support/ContentFiles.h"
#include "tests/game/Progress/Pets/Support/PetWrappers.h"

namespace {

using namespace game;

// The shipped pets with their configurations, weapons, graphs and templates, and the enemies they fight,
// read as the game reads them.
class PetContentTests : public ::testing::Test {
protected:
    PetContentTests() {
        // Has to come before the templates are built, as they are given the world's assets to
        // resolve against.
        units_test::ContentFiles::ServeAssets(context.Units().World());
        units_test::ContentFiles::LoadDefinitions(
            context.Units().Definitions(),
            {"Configs/Weapons", "Configs/Skills", "Configs/Boosters", "Configs/EnemyWeapons", "Configs/AI",
             "Configs/Pets", "Configs/Drop"});
        for (const char* folder : {"Templates/Pets", "Templates/Enemies", "Templates/Projectiles"}) {
            for (const std::filesystem::path& file : units_test::ContentFiles::Files(folder)) {
                const engine::JsonDocument document = engine::JsonDocument::Parse(
                    units_test::ContentFiles::ReadText(file), file.filename().string());
                engine::SceneObject& made = engine::SceneDocument::BuildTemplate(
                    document.Root(), engine::SceneSystem::Current().AssetStorage(), file.stem().string(),
                    &context.Units().World().Engine().Assets());
                // Keyed by the name of the built object, not of its file, because prefab
                // references are looked up by object name. If two templates shared a name, the
                // later one would replace the earlier in the map, while both would remain among
                // the prototypes.
                templates[made.Name()] = &made;
                context.prototypes.push_back(&made);
            }
        }
        // The battle scene's pool, which ranged weapons shoot from.
        scene = context.Units().Root().CreateChild([](engine::ContainerBuilder& builder) {
            EngineServicesInstaller::InstallEngineServices(builder, engine::Engine::Current());
            // Scoped lifetime gives this container one pool, shared by whatever is resolved
            // through it.
            engine::RegisterComponentOnNewObject<ObjectPool>(builder, engine::Lifespan::Scoped, "ObjectPool");
        });
    }

    ai_test::AiTestContext context;
    std::map<std::string, engine::SceneObject*> templates;
    // Declared after the context so that it is destroyed first; a child container should not
    // outlive its parent.
    std::unique_ptr<engine::Container> scene;
};

// Runs the same round for each listed pet in one shared world: a roster of one, a spawn through
// the allies controller, a foe close by and 240 frames of battle. Because the world carries over,
// a round has to remove its units and its spawn point before the next begins.
TEST_F(PetContentTests, EachShippedPetSpawnsBesideThePlayerAndHurtsAFoeInReach) {
    // Ranged pets' projectiles and the monkey's damage area need the physics scene to land and the cat
    // roams off, so only the melee ones that chase are held to harm.
    const std::vector<std::pair<std::string, bool>> pets = {
        {"BearPetConfig", true},    {"CatPetConfig", false},     {"DogePetConfig", false},
        {"MonkeyPetConfig", false}, {"OctopusPetConfig", false}, {"PepinoPetConfig", true}};
    for (const auto& [name, melee] : pets) {
        SCOPED_TRACE(name);
        PetConfig* config = nullptr;
        ASSERT_TRUE(context.Units().Definitions().TryGet<PetConfig>(name, config));
        const std::string unit = config->Prefab.ObjectName();
        // Checked ahead of the at() calls below, which would throw without saying which unit is
        // missing. A failed ASSERT leaves the whole test, so the pets after a broken one are not
        // tried.
        ASSERT_EQ(templates.count(unit), 1u) << unit;
        ASSERT_FALSE(config->characteristics.LevelProgression.empty());
        PetController petController;
        petController.AddToRoster(pets_test::Pet(config, 1, EquipType::Pet, 0, templates.at(unit)));
        // The point has to stand, tagged for pets, before SpawnPets runs. It lies at (1, 0, 1) and
        // the foe at (2, 0, 2), about 1.41 apart, so a melee pet has little ground to cover.
        auto& point = engine::SceneObject::Create("PetPoint").AddComponent<SpawnPoint>();
        point.SetTags({EnemyTag::Pet});
        point.GetTransform().SetPosition({1, 0, 1});
        auto& units = context.Units();
        PlayerSummonedAlliesController allies(
            nullptr, *scene, context.Registry(), &petController, {}, nullptr,
            units.Publisher<TemporaryAllySpawnEvent>(), nullptr, units.Subscriber<DamageReceiveEvent>(),
            units.Publisher<PlayerSummonDamageDealtEvent>(), units.Publisher<TemporaryPetDamageDealtEvent>());
        allies.SpawnPets();
        ASSERT_EQ(allies.GetAvailableAllies().size(), 1u);
        Enemy& pet = *allies.GetAvailableAllies()[0];
        ASSERT_NE(pet.AI(), nullptr);
        ASSERT_NE(pet.MainWeapon(), nullptr);
        context.Registry().TryAddEnemy(pet);

        Enemy& foe = engine::Instantiate(units.Root(), *templates.at("Enemy_Melee")->GetComponent<Enemy>());
        foe.Transform().SetPosition({2, 0, 2});
        foe.Initialize();
        context.Registry().TryAddEnemy(foe);
        // Read after Initialize and before the first frame, so it is the foe's untouched health.
        const float full = foe.Health()->Value();
        bool targeted = false;
        for (int frame = 0; frame < 240; ++frame) {
            units.World().Frames(1);
            // Latches: a single frame with the foe as target is enough, since the pet may kill it
            // or let go of it before the 240 frames are over.
            targeted |= pet.MainWeapon()->Target() == &foe;
        }
        EXPECT_TRUE(targeted) << "the pet took the foe as its target";
        if (melee) {
            // A dead foe counts as 0 health, so killing it passes as harm without reading the
            // health of a dead unit.
            EXPECT_LT(foe.IsAlive() ? foe.Health()->Value() : 0.0f, full) << "and hurt it";
        }
        foe.Die();
        pet.Die();
        // Destroyed at once so that the old point is gone when the next round's controller spawns
        // its pet.
        engine::DestroyImmediate(point.GetObject());
    }
}

// The capybara starts at (8, 0, 0) and the foe stands at (0, 0, 8): both are 8 from the player,
// which is the orbit's radius, a quarter turn apart. The pet has to come round to the foe for a
// sweep.
TEST_F(PetContentTests, TheShippedCapybaraOrbitsThePlayerAndShowsItsDamageAreaWhileItSweeps) {
    PetConfig* config = nullptr;
    ASSERT_TRUE(context.Units().Definitions().TryGet<PetConfig>("CapybaraPetConfig", config));
    const engine::SceneObject* prototype = templates.at(config->Prefab.ObjectName());
    Enemy& pet = engine::Instantiate(*scene, *prototype->GetComponent<Enemy>());
    pet.Transform().SetPosition({8, 0, 0});
    // The first level's active stats go in as boosters. The search range they carry is what sets
    // the orbit's radius, so the check on BaseRadius depends on them.
    pet.Initialize(
        nullptr,
        std::vector<BoosterEffectInfo>(config->characteristics.LevelProgression[0].ActiveStats.begin(),
                                       config->characteristics.LevelProgression[0].ActiveStats.end()),
        EnemyBoosterData{});
    context.Registry().TryAddEnemy(pet);
    // Found by its path of child names, so renaming either object in the template breaks the test
    // here.
    engine::Transform* area = pet.GetTransform().Find("Weapon/DamageArea");
    ASSERT_NE(area, nullptr);
    context.Units().World().Frames(2);
    auto* state = dynamic_cast<CapybaraAIState*>(pet.AI()->CurrentState());
    ASSERT_NE(state, nullptr);
    EXPECT_FLOAT_EQ(state->BaseRadius(), 8) << "two stacks of the pets' search range";
    EXPECT_FALSE(area->GetObject().ActiveSelf());
    Enemy& foe =
        engine::Instantiate(context.Units().Root(), *templates.at("Enemy_Melee")->GetComponent<Enemy>());
    foe.Transform().SetPosition({0, 0, 8});
    foe.Initialize();
    // Stands still, or it would leave the orbit's circle for the player.
    foe.characteristics.moveSpeed = 0;
    context.Registry().TryAddEnemy(foe);
    bool shown = false;
    for (int frame = 0; frame < 180 && !shown; ++frame) {
        context.Units().World().Frames(1);
        // Both have to hold in the same frame: the state says it attacks and the area object
        // itself is switched on. The loop stops at the first such frame, or after 180.
        shown = state->AttackActive() && area->GetObject().ActiveSelf();
    }
    EXPECT_TRUE(shown) << "a sweep with the damage area shown";
    const engine::Vector3 at = pet.Transform().Position();
    // The player is at the origin, so the length of x and z alone is the distance from it; height
    // is left out.
    EXPECT_NEAR(std::hypot(at.x, at.z), 8, 0.05f) << "on its orbit";
}

// Follows the graph to the octopus's record and from there to the name of its buff effect, which
// has to be that of a template built by the fixture.
TEST_F(PetContentTests, TheOctopusBuffsAlliesWithAShippedEffect) {
    FSMDataObject* graph = nullptr;
    ASSERT_TRUE(context.Units().Definitions().TryGet<FSMDataObject>("AI_PetOctopus", graph));
    const OctopusPetMovementAIStateData* data = nullptr;
    for (const FSMNodeLinkData& node : graph->Nodes) {
        // The node is picked by the type of its data, so its place in the graph does not matter.
        // Nodes with other data, or with none, give null and are passed over.
        if (const auto* found = dynamic_cast<const OctopusPetMovementAIStateData*>(node.Data.get()))
            data = found;
    }
    ASSERT_NE(data, nullptr);
    const std::string effect = data->BuffVFX.ObjectName();
    ASSERT_FALSE(effect.empty());
    EXPECT_EQ(templates.count(effect), 1u) << effect;
}

}  // namespace
