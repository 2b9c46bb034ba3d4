/*
 * Times one equipment change as the might code sees it: a FeatureChangeEvent for Parts is
 * published and the total is read back. The stub catalog and the stub level source answer from a
 * map and a multiplication, so little of the time goes to looking up parts. The provider and the
 * service listen on the same broker, which the scope's container holds. Config, slots and groups
 * are all filled before the provider is built, and the loop changes none of them.
 */
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/MessagingRegistration.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"
#include "game/Meta/Might/EquipmentMightConfig.h"
#include "game/Meta/Might/EquipmentMightProvider.h"
#include "game/Meta/Might/MightConfig.h"
#include "game/Meta/Might/MightEvents.h"
#include "game/Meta/Might/MightService.h"
#include "game/Progress/Economy/Locks/LocksResolver.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/game/Progress/Support/EconomyWorld.h"

namespace might_bench {

using namespace game;

class Group final : public PartTiersGroup {
public:
    // The asset name is the key that ties a group to its entry in _partGroupModifiers, so both
    // have to be spelled the same.
    explicit Group(std::string id) { SetAssetName(std::move(id)); }
    const std::vector<PartTierResource>& Tiers() const override { return _tiers; }
    PartType GetPartType() const override { return PartType::Weapon; }
    const std::vector<std::shared_ptr<PartCharacteristics>>& Characteristics() const override {
        return _characteristics;
    }

private:
    std::vector<PartTierResource> _tiers;
    std::vector<std::shared_ptr<PartCharacteristics>> _characteristics;
};

// One group per part, found by the part's id as the catalog finds it by its definition.
class Catalog final : public PartsModule {
public:
    // Needs a group under this id already, since the result of find is dereferenced at once. The
    // benchmark emplaces the group before it puts the part in its slot.
    const PartTiersGroup& GetPartGroup(std::string_view partId) override {
        return *groups.find(partId)->second;
    }
    // std::less<> lets find take the string_view as it is, without building a std::string for each
    // look-up.
    std::map<std::string, std::unique_ptr<Group>, std::less<>> groups;
};

class Levels final : public PartsUpgradeModule {
public:
    // Parts here have 1 to 3 stars, so a part of 2 stars is at level 6.
    int GetCurrentLevel(const IPartInventoryData& part) const override { return part.Stars() * 3; }
};

// The might after a change of the equipment: the equipment share recomputed over the twelve equipment
// slots, added into the total.
void BM_MightRecomputeAfterAnEquipmentChange(benchmark::State& state) {
    economy_test::EconomyScope scope;
    economy_test::EconomyWorld basics{scope};
    // Set before Build, which needs these registrations. It captures locals by reference, so
    // basics has to live as long as the scope may call it.
    scope.Extra = [&](engine::ContainerBuilder& builder) {
        basics.Register(builder);
        engine::RegisterMessageBrokers<FeatureChangeEvent, MightChangedEvent>(builder,
                                                                              engine::MessageBrokerOptions{});
    };
    scope.Build(economy_test::EconomyWorld::WalletAndLocks());
    EquipmentMightConfig config;
    config.SetAssetName("EquipmentMightConfig");
    config._modifierPerLevel = 0.25f;
    // The modifier tables cover just the tiers, stars and rarities that the slot loop below hands
    // out.
    for (PartTier tier : {PartTier::Tier1, PartTier::Tier2}) config._tierModifiers.Add(tier, 1.5f);
    for (std::int32_t stars = 1; stars <= 3; ++stars) config._starModifiers.Add(stars, 1.0f + stars);
    for (RarityType rarity : {RarityType::Common, RarityType::Epic})
        config._rarityModifiers.Add(rarity, 2.0f);
    Catalog catalog;
    Levels levels;
    EquipmentModule equipment;
    // Walks the enum by number, so the slots between the two ends have to be consecutive values.
    for (int slot = static_cast<int>(EquipType::MainWeapon); slot <= static_cast<int>(EquipType::PartGamepad);
         ++slot) {
        const std::string id = "Part" + std::to_string(slot);
        catalog.groups.emplace(id, std::make_unique<Group>(id + "Group"));
        config._partGroupModifiers.Add(id + "Group", 1.0f + 0.1f * static_cast<float>(slot));
        // Odd slots get Tier2 and Epic, even ones Tier1 and Common. Slot 4, for example, holds a
        // Common Tier1 part of 1 + 4 % 3 = 2 stars.
        auto part = std::make_shared<PartInventoryData>(
            id, PartType::Weapon, slot % 2 ? PartTier::Tier2 : PartTier::Tier1, 1 + slot % 3, "Default",
            slot % 2 ? RarityType::Epic : RarityType::Common, std::map<RarityType, std::string>{},
            engine::DateTime());
        equipment.PutInSlot(static_cast<EquipType>(slot),
                            UnStackableGameResourceItem(engine::Guid::NewGuid(), part));
    }
    auto& changes = scope.Resolve<engine::ISubscriber<FeatureChangeEvent>>();
    EquipmentMightProvider provider(changes, config, equipment, catalog, levels);
    MightConfig mightConfig;
    MightService service({&provider}, changes, scope.Resolve<engine::IPublisher<MightChangedEvent>>(),
                         scope.Resolve<LocksResolver>(), mightConfig);
    auto& publisher = scope.Resolve<engine::IPublisher<FeatureChangeEvent>>();
    // The read stays inside the loop, so the recomputation is timed whether it runs in the handler
    // or on the read.
    for (auto _ : state) {
        publisher.Publish(FeatureChangeEvent{GameFeature::Parts});
        benchmark::DoNotOptimize(service.GetMight());
    }
    // The service goes first because it holds a pointer to the provider, and both go before the
    // scope that owns the broker.
    service.Dispose();
    provider.Dispose();
}
BENCHMARK(BM_MightRecomputeAfterAnEquipmentChange);

}  // namespace might_bench
