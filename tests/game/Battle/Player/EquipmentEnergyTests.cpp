#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/Battle/Player/EquipmentEnergy.h"
#include "game/Battle/Player/PlayerBoosterEffectsHolder.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"

namespace game {
namespace {

// A chair providing 10, two gadgets using 4 each; energy boosters that lower what a part uses (for every
// part, or only for the part that carries them).
struct EquipmentEnergyTests : testing::Test {
    EquipmentEnergyTests() {
        saver = Energy(ParamType::NegativeEnergy, -1, false);
        ownSaver = Energy(ParamType::NegativeEnergy, -1, true);
        context.Equip(EquipType::PartBody, PartType::Body,
                      {{ParamType::MaxHealth, 100}, {ParamType::PositiveEnergy, 10}}, "Chair");
        context.Equip(EquipType::Gadget1, PartType::Gadget, {{ParamType::NegativeEnergy, 4}}, "Lamp");
        context.Equip(EquipType::Gadget2, PartType::Gadget, {{ParamType::NegativeEnergy, 4}}, "Fan");
        player = &context.SpawnPlayer(100);
    }
    const ParamModificatorBoosterData* Energy(ParamType type, float value, bool ownPartOnly) {
        auto data = std::make_unique<ParamModificatorBoosterData>();
        data->parameterType = type;
        data->modificationType = ModificatorType::Abs;
        data->value = value;
        data->_equipmentBoosterEffect.OnlyApplyToSource = ownPartOnly;
        boosters.push_back(std::move(data));
        return boosters.back().get();
    }
    std::shared_ptr<PartInventoryData> Part(float uses, RarityType grade = RarityType::Common,
                                            const std::vector<EffectToApply>* uncommon = nullptr) {
        auto part =
            std::make_shared<PartInventoryData>("Drone", PartType::Gadget, PartTier::Tier1, 1, "", grade,
                                                IPartInventoryData::RarityIdMap{}, engine::DateTime());
        part->SetLevelStats({{ParamType::NegativeEnergy, uses}});
        part->SetRarityEffects(RarityData(uncommon, nullptr, nullptr, nullptr, nullptr));
        return part;
    }
    // The part in `slot` gets `grade` and the Uncommon effects `effects`.
    void GiveRarity(EquipType slot, const std::vector<EffectToApply>& effects) {
        auto* part = const_cast<IPartInventoryData*>(context.Equipment().PartIn(slot));
        part->SetRarityGrade(RarityType::Uncommon);
        part->SetRarityEffects(RarityData(&effects, nullptr, nullptr, nullptr, nullptr));
    }
    bool Check(EquipType slot, const IPartInventoryData* part) {
        EquipmentEnergy energy(context.Equipment(), context.Definitions(), analytics, context.Root());
        return energy.HasEnoughEnergy(slot, part, *player);
    }

    units_test::UnitsTestContext context;
    meta_test_support::FakeAnalyticsProvider analytics;
    std::vector<std::unique_ptr<ParamModificatorBoosterData>> boosters;
    const ParamModificatorBoosterData* saver = nullptr;
    const ParamModificatorBoosterData* ownSaver = nullptr;
    PlayerCore* player = nullptr;
};

}  // namespace

TEST_F(EquipmentEnergyTests, ANewPartFitsWhenWhatTheSetProvidesCoversWhatItWouldUse) {
    EXPECT_TRUE(Check(EquipType::Gadget3, Part(2).get())) << "P 10, N 8, n 2";
    EXPECT_TRUE(analytics.Events.empty());
    auto tooHungry = Part(3);
    tooHungry->AddExp(0);
    EXPECT_FALSE(Check(EquipType::Gadget3, tooHungry.get()));
    ASSERT_EQ(analytics.Events.size(), 1u);
    EXPECT_EQ(analytics.Events[0].name, "EquipFailed");
    EXPECT_EQ(analytics.Events[0].values.at("UpgradeLevel"), AnalyticsValue(0)) << "counted from 0";
    EXPECT_EQ(analytics.Events[0].parameters.at("ID"), "Drone");
    // Replacing a part counts only the new one.
    EXPECT_TRUE(Check(EquipType::Gadget2, Part(6).get()));
    // A pet in a pet slot never counts.
    context.Equip(EquipType::Pet, PartType::Gadget, {{ParamType::NegativeEnergy, 50}}, "Collar");
    EXPECT_TRUE(Check(EquipType::Gadget3, Part(2).get()));
}

TEST_F(EquipmentEnergyTests, EmptyingTheSlotOfAProvidingPartIsRefusedWhenTheRestWouldUseMore) {
    EXPECT_FALSE(Check(EquipType::PartBody, nullptr));
    ASSERT_EQ(analytics.Events.size(), 1u);
    EXPECT_EQ(analytics.Events[0].name, "UnequipFailed");
    EXPECT_EQ(analytics.Events[0].parameters.at("Slot"), "PartBody");
    EXPECT_TRUE(Check(EquipType::Gadget1, nullptr)) << "a user may always leave";
}

TEST_F(EquipmentEnergyTests, ANewPartsOwnSaverLowersOnlyItsOwnShare) {
    const std::vector<EffectToApply> own = {{ownSaver, 2}};
    EXPECT_TRUE(Check(EquipType::Gadget3, Part(4, RarityType::Uncommon, &own).get())) << "4 - 2 = 2 fits";
    EXPECT_FALSE(Check(EquipType::Gadget3, Part(4, RarityType::Common, &own).get()))
        << "a common part has none";
    const std::vector<EffectToApply> shared = {{saver, 1}};
    // A set-wide saver of the new part lowers the others' use too: 10 - (3 + 3) >= 4 - 1.
    EXPECT_TRUE(Check(EquipType::Gadget3, Part(4, RarityType::Uncommon, &shared).get()));
}

// The equipped parts' energy effects sit on the player's holder as well (from their slots): they count
// once, through the parts, while the player's other energy boosters count as they are.
TEST_F(EquipmentEnergyTests, AnEquippedPartsEnergyEffectsCountOnceAndOtherFeaturesBoostersCount) {
    const std::vector<EffectToApply> shared = {{saver, 1}};
    GiveRarity(EquipType::Gadget1, shared);
    player->PlayerBoosterEffectsHolder().AddEffect(saver, nullptr, 1, EquipType::Gadget1);
    // P 10, N (4 - 1) + (4 - 1) = 6, a new part's use 1 less as well: one using 6 does not fit, one using 5
    // does. Counted twice, the part using 6 would have fitted.
    EXPECT_FALSE(Check(EquipType::Gadget3, Part(6).get()));
    EXPECT_TRUE(Check(EquipType::Gadget3, Part(5).get()));
    // An energy booster of another feature: every part uses 1 less again.
    player->PlayerBoosterEffectsHolder().AddEffect(saver, nullptr, 1, EquipType::None);
    EXPECT_TRUE(Check(EquipType::Gadget3, Part(6).get()));
}

TEST_F(EquipmentEnergyTests, AnEnergyThatIsNotANumberNeverFits) {
    EXPECT_FALSE(Check(EquipType::Gadget3, Part(std::numeric_limits<float>::quiet_NaN()).get()));
    EXPECT_EQ(analytics.Events.size(), 1u);
}

}  // namespace game
