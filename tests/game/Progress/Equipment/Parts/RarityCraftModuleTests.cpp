#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/random/Random.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Progress/Equipment/Parts/RarityCraftModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "tests/game/Progress/Equipment/Support/EquipmentWorld.h"

namespace game {
namespace {

RarityWeights OnlyCommonWithPity(RarityType guaranteed, std::int32_t pity) {
    RarityWeights weights;
    weights.Common.Weight = 1;
    const_cast<RarityWeightData&>(weights.GetRarityWeightData(guaranteed)).Pity = pity;
    return weights;
}

// Rolls of 10 prism and transfers of 20; the weights of Rare parts never draw above Common but
// guarantee Epic after three failures.
struct RarityCraftModuleTests : testing::Test {
    RarityCraftModuleTests() {
        for (RarityType rarity : {RarityType::Common, RarityType::Uncommon, RarityType::Rare,
                                  RarityType::Epic, RarityType::Legendary})
            world.Craft().RarityWeightsByRarity.Set(rarity, OnlyCommonWithPity(RarityType::Epic, 3));
        world.Build();
        craft = &world.Resolve<RarityCraftModule>();
        world.GivePrism(1000);
    }
    static std::shared_ptr<PartInventoryData> Part(RarityType rarity) {
        return std::make_shared<PartInventoryData>("Saw_T1", PartType::Weapon, PartTier::Tier1, 1, "A",
                                                   rarity, IPartInventoryData::RarityIdMap{},
                                                   engine::DateTime());
    }
    std::int64_t Prism() { return world.Wallet().Count(world.Prism()); }

    equipment_test::EquipmentWorld world;
    RarityCraftModule* craft = nullptr;
    const engine::Guid guid = engine::Guid::NewGuid();
};

}  // namespace

TEST_F(RarityCraftModuleTests, ThePityCounterOfTheNextRarityIsSharedByAllPartsAndGuaranteesItOnEquality) {
    auto& changed = world.Published<RarityChanged>();
    auto first = Part(RarityType::Rare);
    auto second = Part(RarityType::Rare);
    EXPECT_FALSE(craft->RollRarity(*first, guid));
    EXPECT_FALSE(craft->RollRarity(*second, guid));
    EXPECT_FALSE(craft->RollRarity(*first, guid));
    EXPECT_EQ(craft->State().PityProgress.at(RarityType::Epic), 3);
    EXPECT_EQ(craft->GetDrawsToPity(RarityType::Epic), 0) << "due";
    EXPECT_TRUE(changed.empty()) << "a failed roll changes only the counter";
    EXPECT_EQ(Prism(), 1000 - 30);

    EXPECT_TRUE(craft->RollRarity(*second, guid));
    EXPECT_EQ(second->RarityGrade(), RarityType::Epic);
    EXPECT_EQ(craft->State().PityProgress.at(RarityType::Epic), 0);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].ItemGuid, guid);
    EXPECT_EQ(second->RarityIds(), IPartInventoryData::RarityIdMap{}) << "only the grade changes";
}

TEST_F(RarityCraftModuleTests, ARollThatJumpsPastItsTargetResetsTheCounterItLandedOn) {
    RarityWeights legendary;
    legendary.Legendary.Weight = 1;
    world.Craft().RarityWeightsByRarity.Set(RarityType::Rare, legendary);
    craft->State().PityProgress[RarityType::Epic] = 2;
    craft->State().PityProgress[RarityType::Legendary] = 5;
    auto part = Part(RarityType::Rare);
    EXPECT_TRUE(craft->RollRarity(*part, guid));
    EXPECT_EQ(part->RarityGrade(), RarityType::Legendary);
    EXPECT_EQ(craft->State().PityProgress.at(RarityType::Legendary), 0);
    EXPECT_EQ(craft->State().PityProgress.at(RarityType::Epic), 2);
}

// Checked before the price: a roll that cannot be made costs nothing.
TEST_F(RarityCraftModuleTests, AnUltimatePartOrARarityWithoutWeightsIsRefusedBeforeThePriceIsTaken) {
    EXPECT_THROW(craft->RollRarity(*Part(RarityType::Ultimate), guid), engine::InvalidOperationException);
    world.Craft().RarityWeightsByRarity.Remove(RarityType::Epic);
    EXPECT_THROW(craft->RollRarity(*Part(RarityType::Epic), guid), engine::InvalidOperationException);
    EXPECT_EQ(Prism(), 1000);
    world.Wallet().TrySpend(world.Prism().Id(), 995, "test");
    EXPECT_FALSE(craft->CanRoll());
    auto part = Part(RarityType::Common);
    EXPECT_FALSE(craft->RollRarity(*part, guid)) << "not enough prism";
    EXPECT_EQ(craft->State().PityProgress.at(RarityType::Uncommon), 0);
    EXPECT_EQ(craft->RollResource(), &world.Prism());
}

TEST_F(RarityCraftModuleTests, ATransferSwapsTheGradesForItsPriceAndAnnouncesBoth) {
    auto& changed = world.Published<RarityChanged>();
    auto& transfers = world.Published<TransferRarityEvent>();
    auto epic = Part(RarityType::Epic);
    auto common = Part(RarityType::Common);
    const engine::Guid other = engine::Guid::NewGuid();
    ASSERT_TRUE(craft->TransferRarity(*epic, guid, *common, other));
    EXPECT_EQ(epic->RarityGrade(), RarityType::Common);
    EXPECT_EQ(common->RarityGrade(), RarityType::Epic);
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0].ItemGuid, guid) << "the first part first";
    EXPECT_EQ(changed[1].ItemGuid, other);
    ASSERT_EQ(transfers.size(), 1u);
    EXPECT_EQ(transfers[0].FirstRarity, RarityType::Epic);
    EXPECT_EQ(transfers[0].SecondRarity, RarityType::Common);
    EXPECT_EQ(Prism(), 980);
    world.Wallet().TrySpend(world.Prism().Id(), 975, "test");
    EXPECT_FALSE(craft->TransferRarity(*epic, guid, *common, other));
    EXPECT_EQ(common->RarityGrade(), RarityType::Epic);
}

TEST_F(RarityCraftModuleTests, ANewStateCountsNothingTowardAnyRarityAboveCommon) {
    const RarityCraftState state;
    EXPECT_EQ(state.PityProgress, (std::map<RarityType, std::int32_t>{{RarityType::Uncommon, 0},
                                                                      {RarityType::Rare, 0},
                                                                      {RarityType::Epic, 0},
                                                                      {RarityType::Legendary, 0},
                                                                      {RarityType::Ultimate, 0}}));
    craft->State().PityProgress[RarityType::Epic] = 4;
    world.Craft().RarityWeightsByRarity.Set(RarityType::Rare, OnlyCommonWithPity(RarityType::Epic, 10));
    EXPECT_EQ(craft->GetDrawsToPity(RarityType::Epic), 6);
}

}  // namespace game
