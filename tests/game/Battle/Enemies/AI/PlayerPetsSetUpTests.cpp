/*
 * Checks which pets stand with the player after a chapter starts and after an offer is accepted. A
 * test fills the roster, the pet points and the run record first and then calls StartPlayer(),
 * because the player's Init() is what spawns the pets. Results are read from the allies'
 * controller and from the run record it works on. An offer's pet takes another way in: a published
 * request passes through QuickAdPetSpawner to the same controller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneSystem.h"
#include "engine/serialization/JsonValue.h"
#include "game/Battle/Enemies/AI/Pets/PlayerSummonedAlliesController.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/QuickAds/QuickAdData.h"
#include "game/Battle/QuickAds/QuickAdEvents.h"
#include "game/Battle/QuickAds/QuickAdPetSpawner.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Units/SpawnPoint.h"
#include "game/Data/Idle/QuickAds/QuickAdPetVariant.h"
#include "game/Progress/Pets/PetController.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/Progress/Pets/Support/PetWrappers.h"

namespace {

using namespace game;

// A battle scene's container with the allies' controller, a run record and the pets a player has
// equipped: the player's start brings them, and the offers' pets come through the quick-ad bridge.
class PlayerPetsSetUpTests : public ::testing::Test {
protected:
    // The name is pasted into the JSON text unescaped, so it must not contain quotes or
    // backslashes. The parsed document is kept in `documents` for the life of the fixture.
    const engine::SceneObject* PetTemplate(const std::string& name) {
        documents.push_back(engine::JsonDocument::Parse(R"({"name": ")" + name + R"(", "components": [
            {"type": "Enemy", "fields": {"tag": "Pet", "faction": "Allies", "disablePooling": true}}]})",
                                                        name));
        return &engine::SceneDocument::BuildTemplate(
            documents.back().Root(), engine::SceneSystem::Current().AssetStorage(), name, nullptr);
    }
    void PetPoint(engine::Vector3 at) {
        auto& point = engine::SceneObject::Create("PetPoint").AddComponent<SpawnPoint>();
        point.SetTags({EnemyTag::Pet});
        point.GetTransform().SetPosition(at);
    }
    void EquipPet(const std::string& id, EquipType slot) {
        pets.AddToRoster(pets_test::Pet(nullptr, 1, slot, 0, PetTemplate(id)));
    }
    PlayerSummonedAlliesController& Allies() {
        return units.Root().Resolve<PlayerSummonedAlliesController>();
    }
    BattleRunData& Run() { return units.Root().Resolve<BattleRunData>(); }
    // Gives the scene objects' names in the controller's order. The tests compare only how each
    // name begins, so a suffix on a spawned object's name does not matter.
    static std::vector<std::string> Names(const std::vector<Enemy*>& allies) {
        std::vector<std::string> names;
        for (const Enemy* ally : allies) names.push_back(ally->GetObject().Name());
        return names;
    }

    // The player character of a chapter's start: its set-up ends by bringing the pets.
    void StartPlayer() {
        // The body part with its 100 health is equipped before the player is set up. `player` is
        // then assigned before Inject and Init, because the container's IPlayer factory
        // dereferences it.
        units.Equip(EquipType::PartBody, PartType::Body, {{ParamType::MaxHealth, 100}}, "Body");
        player = &engine::SceneObject::Create("Player").AddComponent<PlayerCore>();
        units.Root().Inject(*player);
        player->Init();
    }

    PetController pets;
    std::vector<engine::JsonDocument> documents;
    PlayerCore* player = nullptr;
    // Declared after pets, documents and player because the registrations refer to the fixture's
    // members: pets must already be built when it is registered, and it is destroyed only after
    // the container's context.
    units_test::UnitsTestContext units{[this](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(pets);
        // A factory is used because no player exists while the container is built. `player` stays
        // null until StartPlayer(), and tests resolve the controller and the run record before
        // that, so IPlayer must not be resolved on those paths.
        builder.RegisterFactory(engine::Lifespan::Singleton,
                                [this](engine::Container&) -> IPlayer& { return *player; });
        builder.Register<LazyPlayer>(engine::Lifespan::Singleton).AsSelf();
        builder.Register<EnemiesContainer>(engine::Lifespan::Singleton).AsSelf();
        builder.RegisterFactory(engine::Lifespan::Singleton, [](engine::Container&) -> engine::FrameLoop& {
            return engine::FrameLoop::Current();
        });
        builder.Register<BattleRunData>(engine::Lifespan::Singleton).AsSelf();
        builder.Register<PlayerSummonedAlliesController>(engine::Lifespan::Singleton)
            .AsSelf()
            .As<ISummonedAllies>();
    }};
};

TEST_F(PlayerPetsSetUpTests, ThePlayersStartBringsTheEquippedPetsThenTheRunsTemporaryOnes) {
    EquipPet("Bear", EquipType::Pet);
    EquipPet("Doge", EquipType::Pet2);
    PetPoint({3, 0, 0});
    PetPoint({-3, 0, 0});
    PetPoint({0, 0, 3});
    // A pet granted in an earlier chapter of the run, with time left.
    Run().TemporaryPets.emplace_back(std::vector<BoosterEffectInfo>{}, PetTemplate("Cat"), PetUIData{},
                                     20.0f);
    // Resolving the controller spawns nothing by itself; the pets appear only with the player's
    // start.
    EXPECT_TRUE(Allies().GetAvailableAllies().empty());

    StartPlayer();

    const std::vector<std::string> names = Names(Allies().GetAvailableAllies());
    ASSERT_EQ(names.size(), 3u);
    EXPECT_TRUE(names[0].starts_with("Bear")) << names[0];
    EXPECT_TRUE(names[1].starts_with("Doge")) << names[1];
    EXPECT_TRUE(names[2].starts_with("Cat"))
        << "the temporary pets come after the equipped ones: " << names[2];
    // Spawning the pet neither removes its entry from the run record nor adds a second one.
    EXPECT_EQ(Run().TemporaryPets.size(), 1u);
}

TEST_F(PlayerPetsSetUpTests, APlayerWithoutPetsBringsNone) {
    // A free point is provided so that the empty result can come only from the empty roster and
    // run record.
    PetPoint({3, 0, 0});
    StartPlayer();
    EXPECT_TRUE(Allies().GetAvailableAllies().empty());
    EXPECT_TRUE(Run().TemporaryPets.empty());
}

TEST_F(PlayerPetsSetUpTests, AnOffersPetJoinsTheAlliesForItsTimeAtItsOfferedLevel) {
    PetPoint({3, 0, 0});
    StartPlayer();
    QuickAdPetSpawner spawner(units.Subscriber<RequestSpawnTemporaryPetEvent>(), &Allies());

    AdvertisementPetData offered;
    offered.PetId = "Cat";
    offered.PetLevel = 3;
    offered.TimeInSeconds = 45;
    const std::unique_ptr<PetConfig> fiveLevels = pets_test::Config("Cat", 5);
    // The wrapper itself is at level 0 while the offer says 3, so the level 3 expected below must
    // come from the offer. The maximum of 5 comes from the config, which has to outlive the
    // wrapper that was given its raw pointer.
    PetInfoWrapper cat = pets_test::Pet(fiveLevels.get(), 0);
    auto data = std::make_shared<QuickAdData>();
    data->PetData.emplace(offered, cat, nullptr);
    RequestSpawnTemporaryPetEvent request;
    request.PetPrefab = PetTemplate("Cat");
    request.Data = data;
    units.Publisher<RequestSpawnTemporaryPetEvent>().Publish(request);

    // No frame is run after Publish, so the request must be handled within that call.
    ASSERT_EQ(Run().TemporaryPets.size(), 1u);
    EXPECT_EQ(Run().TemporaryPets[0].Duration, 45.0f);
    EXPECT_EQ(Run().TemporaryPets[0].UIData.Level, 3);
    EXPECT_EQ(Run().TemporaryPets[0].UIData.MaxLevel, 5);
    const std::vector<std::string> names = Names(Allies().GetAvailableAllies());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0].starts_with("Cat")) << names[0];

    // Gone with the scene: a later request reaches no one.
    spawner.Dispose();
    units.Publisher<RequestSpawnTemporaryPetEvent>().Publish(request);
    EXPECT_EQ(Run().TemporaryPets.size(), 1u);
}

}  // namespace
