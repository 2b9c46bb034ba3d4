#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "game/Battle/Boosters/ParamsModifiers/BoosterEffectsFactory.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Player/PlayerBoosterEffectsHolder.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/BattleGlobals.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "tests/support/HeadlessWorld.h"

namespace units_test {

// Locks open unless the test closes them.
class FakeLocksResolver final : public game::ILocksResolver {
public:
    bool IsUnlocked(const game::Lock* lock) override { return !lock || !closed.contains(lock); }
    std::set<const game::Lock*> closed;
};

// Definitions the test makes in code: each has the id it is given; lookups see them at once.
class TestDefinitions final : public game::IDefinitionsProvider {
public:
    template <class T>
    T& Add(std::string id) {
        auto record = std::make_shared<T>();
        if constexpr (std::is_base_of_v<game::DataAssetById, T>) record->SetAssetName(id);
        T& added = *record;
        Add(std::move(id), std::move(record));
        return added;
    }
    // A record read elsewhere (from content), under `id`.
    void Add(std::string id, std::shared_ptr<game::IDefinition> record) {
        _all.push_back(record.get());
        _records.push_back({std::move(id), std::move(record)});
        _cache.clear();
    }

    std::int32_t Version() const override { return 0; }
    const std::vector<game::ILazyDefinition*>& GetAll() const override { return _all; }
    const game::ExtraDataMap& GetExtraData(std::string_view) override {
        return game::ILazyDefinition::EmptyExtraData();
    }

protected:
    game::ILazyDefinition& FindSingle(engine::TypeId type, std::string_view typeName) override;
    game::ILazyDefinition& FindById(std::string_view id) override;
    game::ILazyDefinition* TryFindById(std::string_view id) override;
    std::shared_ptr<void>& CachedRequest(engine::TypeId type) override { return _cache[type]; }

private:
    struct Entry {
        std::string id;
        std::shared_ptr<game::IDefinition> record;
    };
    std::vector<Entry> _records;
    std::vector<game::ILazyDefinition*> _all;
    std::map<engine::TypeId, std::shared_ptr<void>> _cache;
};

// What the test's units take their services from: a headless engine with the factions' layers and a
// seeded generator, and a root scope with the brokers, locks, definitions, equipment and kind table of
// the units. `extra` adds registrations (the last registration of a type wins); `physicsSettings`, the
// JSON of the physics settings, replaces the factions' layers the context names itself.
class UnitsTestContext {
public:
    explicit UnitsTestContext(std::function<void(engine::ContainerBuilder&)> extra = {},
                              std::string_view physicsSettings = {});
    ~UnitsTestContext();

    testing_support::HeadlessWorld& World() { return *_world; }
    engine::Container& Root() { return *_root; }
    FakeLocksResolver& Locks() { return _locks; }
    TestDefinitions& Definitions() { return _definitions; }
    game::BattleGlobals& Globals() { return _globals; }
    game::EquipmentModule& Equipment() { return Root().Resolve<game::EquipmentModule>(); }
    game::BoosterEffectsFactory& Factory() { return Root().Resolve<game::BoosterEffectsFactory>(); }
    game::PlayerBoosterEffectsHolder& PlayerHolder() {
        return Root().Resolve<game::PlayerBoosterEffectsHolder>();
    }
    template <class T>
    engine::IPublisher<T>& Publisher() {
        return Root().Resolve<engine::IPublisher<T>>();
    }
    template <class T>
    engine::ISubscriber<T>& Subscriber() {
        return Root().Resolve<engine::ISubscriber<T>>();
    }

    // An enemy with that configuration, injected and initialised (at full health).
    game::Enemy& SpawnEnemy(std::string name, game::EnemyCharacteristics characteristics = {},
                            game::Faction faction = game::Faction::Enemy,
                            game::EnemyTag tag = game::EnemyTag::Regular);
    // Puts a part with `stats` in `slot` (a weapon part of `weaponId` for the weapon slots).
    void Equip(game::EquipType slot, game::PartType type, game::IPartInventoryData::StatMap stats,
               std::string defId = "Part");
    // The player character with a body part of `maxHealth` (unless one is equipped), injected, set up
    // and initialised.
    game::PlayerCore& SpawnPlayer(float maxHealth = 100);

private:
    std::unique_ptr<testing_support::HeadlessWorld> _world;
    FakeLocksResolver _locks;
    TestDefinitions _definitions;
    game::BattleGlobals _globals;
    std::unique_ptr<engine::Container> _root;
};

}  // namespace units_test
