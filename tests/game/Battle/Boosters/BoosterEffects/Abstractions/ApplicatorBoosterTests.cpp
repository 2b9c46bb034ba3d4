#include <gtest/gtest.h>

#include "game/Battle/Boosters/BoosterEffects/Abstractions/ApplicatorBooster.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"

using namespace game;
using namespace units_test;

namespace {

class TestApplicatorData final : public ApplicatorBoosterData {};

// The applicator as a family uses it: it applies when its trigger fires (here, when the test says so).
class TestApplicator final : public ApplicatorBooster<TestApplicatorData> {
public:
    using ApplicatorBooster::ApplicatorBooster;
};

struct ApplicatorBoosterTests : testing::Test {
    // The stacks the enemy holds of `definition`; 0 when it holds no effect of it.
    float HeldStacks(const BoosterEffectData& definition) {
        for (const auto& effect : enemy.BoosterEffectsHolder()->Effects()) {
            if (&effect->Data() != &definition) continue;
            if (const auto* stackable = dynamic_cast<const IStackableBooster*>(effect.get()))
                return stackable->StackCount();
            return 1;
        }
        return 0;
    }

    UnitsTestContext context;
    Enemy& enemy = context.SpawnEnemy("Target");
    ParamModificatorBoosterData& armour =
        ParamDefinition(context, "Armour", ParamType::Armor, ModificatorType::Abs, 1);
    TestApplicatorData data;
};

}  // namespace

// The effect held 2 stacks of its own before the applicator put 3 on it twice: stopping the applicator
// leaves exactly those 2, however its own stack count changed in between.
TEST_F(ApplicatorBoosterTests, StoppingTakesBackExactlyTheStacksItsApplicationsPutOn) {
    data.AppliedBoosters.push_back({DefinitionReference<BoosterEffectData>(&armour), 2});
    enemy.AddEffect(&armour, 2, EquipType::None);
    TestApplicator applicator(data, context.Locks(), 1.5f, EquipType::None);
    applicator.Activate(&enemy);
    applicator.ApplyBoosters();
    applicator.ApplyBoosters();
    EXPECT_EQ(HeldStacks(armour), 8);
    applicator.ChangeStackCount(4);
    applicator.Stop(&enemy);
    EXPECT_EQ(HeldStacks(armour), 2);
    EXPECT_FALSE(applicator.HasActiveEffects());
}

TEST_F(ApplicatorBoosterTests, AnAppliedEffectThatLeftMeanwhileIsNotTakenFromItsSuccessor) {
    data.AppliedBoosters.push_back({DefinitionReference<BoosterEffectData>(&armour), 1});
    TestApplicator applicator(data, context.Locks(), 3, EquipType::None);
    applicator.Activate(&enemy);
    applicator.ApplyBoosters();
    enemy.RemoveEffect(&armour);
    EXPECT_FALSE(applicator.HasActiveEffects());
    enemy.AddEffect(&armour, 2, EquipType::None);
    applicator.Stop(&enemy);
    EXPECT_EQ(HeldStacks(armour), 2);
}

TEST_F(ApplicatorBoosterTests, AnApplicatorThatMustKeepWhatItAppliedLeavesItOnStop) {
    data.RemoveAppliedBoostersWhenStopped = false;
    data.AppliedBoosters.push_back({DefinitionReference<BoosterEffectData>(&armour), 1});
    TestApplicator applicator(data, context.Locks(), 1, EquipType::None);
    applicator.Activate(&enemy);
    applicator.ApplyBoosters();
    applicator.Stop(&enemy);
    EXPECT_EQ(HeldStacks(armour), 1);
}

// The stack count is bounded by the definition's maximum and never goes below 0.
TEST_F(ApplicatorBoosterTests, TheStackCountStaysWithinZeroAndTheMaximum) {
    data.maxStackCount = 4;
    TestApplicator applicator(data, context.Locks(), 3, EquipType::None);
    applicator.ChangeStackCount(5);
    EXPECT_EQ(applicator.StackCount(), 4);
    applicator.ChangeStackCount(-10);
    EXPECT_EQ(applicator.StackCount(), 0);
}
