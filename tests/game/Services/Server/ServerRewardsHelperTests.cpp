/*
 * Checks how a list of server items becomes granted resources, using hand-made records, a real
 * PartsModule and an upgrades module that just notes the levels it is given. Each test takes a
 * helper from the fixture, converts ids with counts and optional JSON grades, and compares the
 * result by address with the records the fixture added. Errors are read through a log capture,
 * which has to exist before the conversion it watches.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/GameResources/ScaledGameResource.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"
#include "game/Data/Weapons/WeaponDataConfig.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "game/Services/Server/ServerRewardsHelper.h"
#include "tests/game/Data/Support/RecordsInCode.h"
#include "tests/game/Utils/Support/LogCapture.h"

namespace game::test {
namespace {

// A part group with presets for two pairs: Tier1 with one star and Tier3 with three. Its tier
// names must match the Saw_T1 and Saw_T3 records of the fixture. Tier1 with three stars has a tier
// entry but no preset, and a test below relies on that gap.
class SawGroup final : public PartTiersGroup {
public:
    static constexpr std::string_view TypeName = "Tests.Server.SawGroup";
    std::vector<PartTierResource> tiers{{PartTier::Tier1, "Saw_T1"}, {PartTier::Tier3, "Saw_T3"}};
    // A preset of each (tier, stars) the tests ask for.
    std::vector<std::shared_ptr<PartCharacteristics>> presets{Preset(PartTier::Tier1, 1),
                                                              Preset(PartTier::Tier3, 3)};
    static std::shared_ptr<PartCharacteristics> Preset(PartTier tier, std::int32_t stars) {
        auto preset = std::make_shared<PartCharacteristics>();
        preset->PresetName = "Saw_" + std::to_string(stars);
        preset->Tier = tier;
        preset->Stars = stars;
        return preset;
    }
    const std::vector<PartTierResource>& Tiers() const override { return tiers; }
    PartType GetPartType() const override { return PartType::Weapon; }
    const std::vector<std::shared_ptr<PartCharacteristics>>& Characteristics() const override {
        return presets;
    }
    template <class V>
    void Visit(V&) {}
};

class RecordingUpgrades final : public PartsUpgradeModule {
public:
    // Notes the call without passing it to the base, so the record keeps its level. The stored
    // pointer does not own the record; use it only while the converted result is alive.
    void SetLevel(IInventoryData& record, std::int32_t level) override {
        levels.emplace_back(&record, level);
    }
    std::vector<std::pair<IInventoryData*, std::int32_t>> levels;
};

ItemData Item(std::string id, std::int32_t count, std::optional<std::string> grade = std::nullopt) {
    ItemData item;
    item.id = std::move(id);
    item.count = count;
    item.grade = std::move(grade);
    return item;
}

class ServerRewardsHelperTests : public ::testing::Test {
protected:
    ServerRewardsHelperTests() {
        coins = &records.Add(CoinsResource{}, "Coins_Res");
        crystals = &records.Add(CrystalsResource{}, "Crystals_Res");
        // This record and Blaster have to exist: an unknown id logs an error, and the test of
        // silent drops needs ids that are found and then passed over.
        records.Add(CoinsScaledByRadarResource{}, "Coins_Scaled");
        records.Add(SawGroup{}, "Saw");
        records.Add(WeaponDataConfig{}, "Blaster");
        sawT1 = &records.Add(WeaponPartDataConfig{}, "Saw_T1");
        sawT3 = &records.Add(WeaponPartDataConfig{}, "Saw_T3");
        // The provider takes the records added so far.
        parts = std::make_unique<PartsModule>(&records.Provider());
    }
    ServerRewardsHelper Helper() { return ServerRewardsHelper(records.Provider(), *parts, upgrades); }

    economy_test::RecordsInCode records;
    std::unique_ptr<PartsModule> parts;
    RecordingUpgrades upgrades;
    const CoinsResource* coins = nullptr;
    const CrystalsResource* crystals = nullptr;
    const WeaponPartDataConfig* sawT1 = nullptr;
    const WeaponPartDataConfig* sawT3 = nullptr;
};

// The part is second in the input yet first in the output, while coins and crystals keep their own
// order. The grade's Tier 2 gives Tier3 and so Saw_T3, Rarity 1 gives Uncommon, and Stars is taken
// as it stands.
TEST_F(ServerRewardsHelperTests, PartsComeFirstThenThePlainResourcesInTheirOrder) {
    auto helper = Helper();
    const auto result = helper.ConvertRewards(std::vector<ItemData>{
        Item("Coins_Res", 100), Item("Saw", 2, R"({"Tier":2,"Stars":3,"Rarity":1,"Level":5})"),
        Item("Crystals_Res", 5)});
    ASSERT_EQ(result.size(), 3u);
    EXPECT_EQ(result[0].resource, sawT3);
    EXPECT_EQ(result[0].count, 2);
    ASSERT_TRUE(result[0].inventoryData);
    const auto* part = dynamic_cast<const PartInventoryData*>(result[0].inventoryData->ItemData.get());
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Tier(), PartTier::Tier3);
    EXPECT_EQ(part->Stars(), 3);
    EXPECT_EQ(part->RarityGrade(), RarityType::Uncommon);
    ASSERT_EQ(upgrades.levels.size(), 1u);
    EXPECT_EQ(upgrades.levels[0].first, result[0].inventoryData->ItemData.get());
    // The grade's Level 5 arrives as 4, one less than the server sent.
    EXPECT_EQ(upgrades.levels[0].second, 4);
    EXPECT_EQ(result[1].resource, coins);
    EXPECT_EQ(result[1].count, 100);
    EXPECT_EQ(result[2].resource, crystals);
    EXPECT_EQ(result[2].count, 5);
    for (const ResourceData& entry : result) {
        EXPECT_FALSE(entry.isNew || entry.equipped || entry.isScaled || entry.Id.has_value());
    }
}

// An absent grade, a JSON null and text that does not parse still grant the part, with the lowest
// values and no SetLevel call.
TEST_F(ServerRewardsHelperTests, AGradeThatIsNoPartGivesTheFirstTierOneStarCommonAtItsFirstLevel) {
    for (const std::optional<std::string>& grade :
         std::vector<std::optional<std::string>>{std::nullopt, "", "null", "{not json"}) {
        // The recorder belongs to the fixture and lives through all passes, so a level left by one
        // grade would spoil the check of the next.
        upgrades.levels.clear();
        auto helper = Helper();
        const auto result = helper.ConvertRewards(std::vector<ItemData>{Item("Saw", 1, grade)});
        ASSERT_EQ(result.size(), 1u) << grade.value_or("(none)");
        EXPECT_EQ(result[0].resource, sawT1);
        const auto* part = dynamic_cast<const PartInventoryData*>(result[0].inventoryData->ItemData.get());
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->Stars(), 1);
        EXPECT_EQ(part->RarityGrade(), RarityType::Common);
        EXPECT_TRUE(upgrades.levels.empty());
    }
}

// A part whose group has no preset of the grade's tier and stars is left out with an error; the rest
// of the rewards stay.
TEST_F(ServerRewardsHelperTests, APartTheGroupCannotMakeIsLeftOutAndLogged) {
    auto helper = Helper();
    LogCapture log;
    // Tier1 does have a resource, Saw_T1, but no preset joins it with three stars. The coins come
    // after the failed part, which shows that the conversion goes on.
    const auto result = helper.ConvertRewards(std::vector<ItemData>{
        Item("Saw", 1, R"({"Tier":0,"Rarity":1,"Stars":3,"Level":0})"), Item("Coins_Res", 7)});
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].resource, coins);
    std::vector<std::string> errors;
    for (const auto& entry : log.Entries())
        if (entry.type == engine::LogType::Error) errors.push_back(entry.message);
    EXPECT_EQ(errors, std::vector<std::string>{"The server's part Saw made no part; it is not granted"});
}

// Five ids go in and one resource comes out. Saw_T3, Blaster and Coins_Scaled have records yet are
// dropped without an error, so a part is granted through its group id Saw and not through the id
// of a single tier.
TEST_F(ServerRewardsHelperTests, UnknownIdsAreLoggedAndSinglePartsWeaponsAndScaledResourcesDroppedSilently) {
    auto helper = Helper();
    EXPECT_TRUE(helper.ConvertRewards(std::nullopt).empty());
    // Starts after the call without a list, so the errors compared below come from the second
    // conversion alone.
    LogCapture log;
    const auto result = helper.ConvertRewards(
        std::vector<ItemData>{Item("Nope_Res", 1), Item("Saw_T3", 1), Item("Blaster", 1),
                              Item("Coins_Scaled", 50), Item("Coins_Res", 7)});
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].resource, coins);
    std::vector<std::string> errors;
    for (const auto& entry : log.Entries())
        if (entry.type == engine::LogType::Error) errors.push_back(entry.message);
    EXPECT_EQ(errors, std::vector<std::string>{"Nope_Res can not be found by IDefinitionById!"});
}

}  // namespace
}  // namespace game::test
