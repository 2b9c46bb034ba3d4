/*
 * Builds the surroundings that units need in a test and puts enemies, parts and the player into
 * them. The constructor starts the headless world, applies the physics layers, then fills a
 * container with the context's own members and with singletons. The spawn methods create a scene
 * object, add the unit component and inject it from that container before initialising it.
 * Definition lookups walk the added records in order.
 */
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Enemies/EnemyTemplates.h"
#include "game/Battle/Units/AttackLayers.h"
#include "game/Contexts/Installers/EventsInstaller.h"
#include "game/Contexts/Installers/GameTypes.h"

namespace units_test {

// Compares exact type ids, so a record of a derived type does not match its base. With several
// records of the type the first added wins; typeName only feeds the message.
game::ILazyDefinition& TestDefinitions::FindSingle(engine::TypeId type, std::string_view typeName) {
    for (const Entry& entry : _records) {
        if (entry.record->Type().Id() == type) return *entry.record;
    }
    throw engine::KeyNotFoundException("No single " + std::string(typeName));
}

game::ILazyDefinition& TestDefinitions::FindById(std::string_view id) {
    if (game::ILazyDefinition* found = TryFindById(id)) return *found;
    throw engine::KeyNotFoundException("No definition " + std::string(id));
}

// Ids are not checked for duplicates when added, so the earlier of two equal ones hides the later.
// An unknown id gives null here and an exception in FindById().
game::ILazyDefinition* TestDefinitions::TryFindById(std::string_view id) {
    for (const Entry& entry : _records) {
        if (entry.id == id) return entry.record.get();
    }
    return nullptr;
}

UnitsTestContext::UnitsTestContext(std::function<void(engine::ContainerBuilder&)> extra,
                                   std::string_view physicsSettings) {
    game::GameTypes::Register();
    engine::Random::InitState(17);
    _world = std::make_unique<testing_support::HeadlessWorld>();
    engine::PhysicsSettings physics;
    physics.layers = {{8, "Player"},     {9, "Allies"},       {10, "Enemy"},     {11, "Neutrals1"},
                      {12, "Neutrals2"}, {13, "ObstacleHit"}, {14, "DamageArea"}};
    engine::PhysicsWorld& world = _world->Engine().Physics();
    // The layers have to be in the world before AttackLayers is built from world.Layers() further
    // down.
    if (physicsSettings.empty())
        world.ApplySettings(physics);
    else
        world.LoadSettings(physicsSettings, "physics settings");
    engine::ContainerBuilder builder;
    game::EventsInstaller::InstallEvents(builder);
    builder.RegisterInstance(_locks).As<game::ILocksResolver>();
    builder.RegisterInstance(_definitions).As<game::IDefinitionsProvider>();
    builder.RegisterInstance(_globals);
    builder.RegisterInstance(world);
    builder.RegisterInstance(std::make_unique<game::AttackLayers>(world.Layers()));
    builder.Register<game::BoosterEffectsFactory>(engine::Lifespan::Singleton).AsSelf();
    builder.Register<game::EquipmentModule>(engine::Lifespan::Singleton).AsSelf();
    builder.Register<game::PlayerBoosterEffectsHolder>(engine::Lifespan::Singleton).AsSelf();
    builder.Register<game::EnemyTemplates>(engine::Lifespan::Singleton).As<game::IEnemyTemplates>();
    if (extra) extra(builder);
    _root = builder.Build();
}

// The container is disposed while the world still exists, because the PhysicsWorld registered in
// it belongs to that world.
UnitsTestContext::~UnitsTestContext() {
    _root->Dispose();
    _root.reset();
    _world.reset();
}

game::Enemy& UnitsTestContext::SpawnEnemy(std::string name, game::EnemyCharacteristics characteristics,
                                          game::Faction faction, game::EnemyTag tag) {
    engine::SceneObject& object = engine::SceneObject::Create(std::move(name));
    game::Enemy& enemy = object.AddComponent<game::Enemy>();
    // The configuration is set before Initialize(), which starts the enemy at full health.
    enemy.characteristics = characteristics;
    enemy.faction = faction;
    enemy.tag = tag;
    Root().Inject(enemy);
    enemy.Initialize();
    return enemy;
}

void UnitsTestContext::Equip(game::EquipType slot, game::PartType type,
                             game::IPartInventoryData::StatMap stats, std::string defId) {
    auto part = std::make_shared<game::PartInventoryData>(
        std::move(defId), type, game::PartTier::Tier1, 0, std::string(), game::RarityType::Common,
        std::map<game::RarityType, std::string>(), engine::DateTime());
    part->SetLevelStats(std::move(stats));
    Equipment().PutInSlot(slot, game::UnStackableGameResourceItem(engine::Guid::NewGuid(), part));
}

game::PlayerCore& UnitsTestContext::SpawnPlayer(float maxHealth) {
    // An equipped body wins over the argument: after a body with MaxHealth 250 is put on,
    // SpawnPlayer(100) adds nothing. Either way the part is in its slot before Init() runs.
    if (!Equipment().IsEquipped(game::EquipType::PartBody))
        Equip(game::EquipType::PartBody, game::PartType::Body, {{game::ParamType::MaxHealth, maxHealth}},
              "Body");
    engine::SceneObject& object = engine::SceneObject::Create("Player");
    game::PlayerCore& player = object.AddComponent<game::PlayerCore>();
    Root().Inject(player);
    player.Init();
    return player;
}

}  // namespace units_test
