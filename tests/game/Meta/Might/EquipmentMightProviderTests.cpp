#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/messaging/MessagingRegistration.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"
#include "game/Meta/Might/EquipmentMightConfig.h"
#include "game/Meta/Might/EquipmentMightProvider.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "tests/game/Data/Support/PartGroupInCode.h"
#include "tests/game/Data/Support/RecordsInCode.h"
#include "tests/game/Progress/Support/EconomyScope.h"

namespace game {
namespace {

// A bare group with no tiers or characteristics; the might tests tell groups apart only by asset
// name.
class Group final : public PartTiersGroup {
public:
    const std::vector<PartTierResource>& Tiers() const override { return _tiers; }
    PartType GetPartType() const override { return PartType::Weapon; }
    const std::vector<std::shared_ptr<PartCharacteristics>>& Characteristics() const override {
        return _characteristics;
    }

private:
    std::vector<PartTierResource> _tiers;
    std::vector<std::shared_ptr<PartCharacteristics>> _characteristics;
};

// Parts whose id starts with "Gun" are of the group "Guns", the others of "Armour".
class GroupsById final : public PartsModule {
public:
    // These names are the keys of the group modifiers in the fixture's config, so they must stay
    // the same in both places.
    GroupsById() {
        guns.SetAssetName("Guns");
        armour.SetAssetName("Armour");
    }
    const PartTiersGroup& GetPartGroup(std::string_view partId) override {
        return partId.starts_with("Gun") ? guns : armour;
    }
    Group guns;
    Group armour;
};

// A part's level is its stars.
class LevelsByStars final : public PartsUpgradeModule {
public:
    // Stars therefore count twice in a total: once through their own coefficient and once through
    // the level.
    int GetCurrentLevel(const IPartInventoryData& part) const override { return part.Stars(); }
};

class EquipmentMightProviderTests : public ::testing::Test {
protected:
    EquipmentMightProviderTests() {
        // The broker must be registered before Build, since the provider's subscriber and the
        // publisher in Change are both resolved from this scope.
        scope.Extra = [](engine::ContainerBuilder& builder) {
            engine::RegisterMessageBrokers<FeatureChangeEvent>(builder, engine::MessageBrokerOptions{});
        };
        scope.Build({});
        config.SetAssetName("EquipmentMightConfig");
        config._partGroupModifiers.Add("Guns", 2);
        config._partGroupModifiers.Add("Armour", 3);
        config._tierModifiers.Add(PartTier::Tier1, 1);
        config._tierModifiers.Add(PartTier::Tier2, 1.5f);
        config._starModifiers.Add(1, 1);
        config._starModifiers.Add(2, 2);
        config._rarityModifiers.Add(RarityType::Common, 1);
        config._rarityModifiers.Add(RarityType::Epic, 4);
        config._modifierPerLevel = 0.5f;
        provider = std::make_unique<EquipmentMightProvider>(
            scope.Resolve<engine::ISubscriber<FeatureChangeEvent>>(), config, equipment, groups, levels);
    }
    // Disposes the provider while the scope that supplied its subscriber is still alive.
    ~EquipmentMightProviderTests() override { provider->Dispose(); }

    // The part type is Weapon even for a vest, as the group is found from the id alone. Each call
    // makes a new Guid, so two parts with equal data remain separate items.
    void Equip(EquipType slot, std::string id, PartTier tier, std::int32_t stars, RarityType rarity) {
        auto part = std::make_shared<PartInventoryData>(
            std::move(id), PartType::Weapon, tier, stars, "Default", rarity,
            std::map<RarityType, std::string>{}, engine::DateTime());
        equipment.PutInSlot(slot, UnStackableGameResourceItem(engine::Guid::NewGuid(), part));
    }
    void Change(GameFeature feature) {
        scope.Resolve<engine::IPublisher<FeatureChangeEvent>>().Publish(FeatureChangeEvent{feature});
    }

    economy_test::EconomyScope scope;
    EquipmentModule equipment;
    GroupsById groups;
    LevelsByStars levels;
    EquipmentMightConfig config;
    std::unique_ptr<EquipmentMightProvider> provider;
};

// The level factor is 0.5 * (level + 1), which makes 1.5 for two stars and 1 for one. The total is
// 36 + 3 + 3 = 42; counting the pet slot would add another 36. Change runs before the parts are
// equipped, so it can only drop the kept total, and the parts are read at the next GetMight.
TEST_F(EquipmentMightProviderTests, EachEquippedPartMultipliesItsGroupLevelRarityTierAndStars) {
    EXPECT_EQ(provider->GetMight(), 0.0f) << "nothing equipped";
    Change(GameFeature::Parts);
    // Guns 2 * level (0.5 * 3) * Epic 4 * Tier2 1.5 * two stars 2 = 36.
    Equip(EquipType::MainWeapon, "GunA", PartTier::Tier2, 2, RarityType::Epic);
    // Armour 3 * (0.5 * 2) * 1 * 1 * 1 = 3, in the body and the last gadget slot.
    Equip(EquipType::PartBody, "Vest", PartTier::Tier1, 1, RarityType::Common);
    Equip(EquipType::Gadget5, "Vest", PartTier::Tier1, 1, RarityType::Common);
    // A part in a pet slot is no equipment.
    Equip(EquipType::Pet, "GunB", PartTier::Tier2, 2, RarityType::Epic);
    EXPECT_FLOAT_EQ(provider->GetMight(), 42);
    EXPECT_EQ(provider->GetMightAsString(), "42");
}

// One plain gun gives 2 * 1 * 1 * 1 * 1 = 2. The second gun doubles that, but only once the Parts
// change is published.
TEST_F(EquipmentMightProviderTests, TheShareIsKeptUntilThePartsChange) {
    Equip(EquipType::MainWeapon, "GunA", PartTier::Tier1, 1, RarityType::Common);
    ASSERT_FLOAT_EQ(provider->GetMight(), 2);
    Equip(EquipType::SecondWeapon, "GunA", PartTier::Tier1, 1, RarityType::Common);
    Change(GameFeature::Rarity);
    EXPECT_FLOAT_EQ(provider->GetMight(), 2) << "another feature's change keeps the share";
    Change(GameFeature::Parts);
    EXPECT_FLOAT_EQ(provider->GetMight(), 4);
}

TEST_F(EquipmentMightProviderTests, AMissingCoefficientFailsTheReadNamingRecordAndKey) {
    // The config has star coefficients for 1 and 2 only. A missing one must throw and not count as
    // 0 or 1, which would hide a gap in the data.
    Equip(EquipType::MainWeapon, "GunA", PartTier::Tier1, 3, RarityType::Common);
    try {
        provider->GetMight();
        FAIL() << "three stars have no coefficient";
    } catch (const engine::KeyNotFoundException& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("EquipmentMightConfig"), std::string::npos) << message;
        EXPECT_NE(message.find('3'), std::string::npos) << message;
    }
}

using CatalogGroup = economy_test::PartGroupInCode;

// The group is found by searching its listed definitions, at any tier: Saw_T3 is the second entry
// of its group. The id of a group is not accepted in place of a part's.
TEST(PartsCatalogTests, APartsGroupIsTheOneListingItsDefinitionAtSomeTier) {
    economy_test::RecordsInCode records;
    CatalogGroup saw;
    saw.tiers = {{PartTier::Tier1, "Saw_T1"}, {PartTier::Tier3, "Saw_T3"}};
    CatalogGroup vest;
    vest.tiers = {{PartTier::Tier1, "Vest_T1"}};
    records.Add(std::move(saw), "Saw");
    records.Add(std::move(vest), "Vest");
    PartsModule catalog(&records.Provider());
    EXPECT_EQ(catalog.GetPartGroup("Saw_T3").Id(), "Saw");
    EXPECT_EQ(catalog.GetPartGroup("Vest_T1").Id(), "Vest");
    EXPECT_THROW(catalog.GetPartGroup("Saw"), engine::KeyNotFoundException) << "a group is no part";
}

}  // namespace
}  // namespace game
