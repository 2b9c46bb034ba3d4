/*
 * Checks the texts and numbers shown for a player's parameters once boosters have been bought or
 * added as effects. The fixture tests change the player through TryUpgrade or AddEffect and read
 * the result back through util, so an expected text covers both the sum of the stacks and its
 * formatting. The last test asks what a purchase would give without making it, then compares
 * level, effects and messages with their state before the question.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/messaging/MessageBroker.h"
#include "game/Battle/Player/IdleStatUtil.h"
#include "game/Battle/RunRecord/Experience/IdleExperienceController.h"
#include "game/Battle/RunRecord/IdleProgressionController.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "game/Data/Idle/IdleProgressionConfig.h"
#include "tests/game/Battle/LevelSpace/Support/StatProgressionRig.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"
#include "tests/game/Utils/Support/FakeLocalizationManager.h"

using namespace game;
using namespace units_test;

namespace {

// gtest builds a fresh fixture for each test, so levels and effects bought in one test do not
// reach the next.
struct IdleStatUtilTests : testing::Test, levels_test_support::StatProgressionRig {
    void Buy(const BoosterEffectData& booster, int times) {
        // A refused purchase ends the loop at once, but ASSERT_TRUE returns from Buy alone and the
        // calling test runs on.
        for (int i = 0; i < times; ++i) ASSERT_TRUE(progression->TryUpgrade(player, &booster));
    }
};

}  // namespace

TEST(IdleStatUtilFormatTests, WholeValuesHaveNoDecimalsOthersTwo) {
    // In float arithmetic 0.05f * 3 * 100 lands just above 15, so the check for a whole value has
    // to tolerate a tiny remainder; an exact comparison would print 15.00.
    const std::vector<std::pair<float, std::string>> cases = {
        {3.0f, "3"}, {2.5f, "2.50"}, {0.1f, "0.10"},        {0.05f * 3 * 100, "15"},
        {0.0f, "0"}, {-4.0f, "-4"},  {123456.0f, "123456"}, {7.25f, "7.25"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(IdleStatUtil::FormatVal(value), text) << value;
}

TEST_F(IdleStatUtilTests, ABoosterOfFivePercentBoughtThreeTimesReadsFifteenPercentOrTimesOnePointFifteen) {
    Buy(damage, 3);
    EXPECT_EQ(util->GetCurrentValue(damage), "x1.15");
    // The text follows the booster's fields as they are at the call: a new display type or value
    // changes the result without another purchase.
    damage._displayAs = ModificatorType::Pct;
    EXPECT_EQ(util->GetCurrentValue(damage), "+15%");
    damage.value = -0.05f;
    EXPECT_EQ(util->GetCurrentValue(damage), "-15%") << "a lowering share shows one sign";
    damage.value = 0.05f;
    EXPECT_EQ(util->GetParamModificatorInPercent(ParamType::Damage), "+15%");
    // The level counts purchases, not the share they add: three for damage, none for health.
    EXPECT_EQ(util->GetAnalyticsLevel(ParamType::Damage), 3);
    EXPECT_EQ(util->GetAnalyticsLevel(ParamType::MaxHealth), 0);
}

TEST_F(IdleStatUtilTests, MaxHealthIsPlainUpToAMillionAndPrettifiedAbove) {
    // Base health of 100 plus 999900 is exactly 1000000, still written out in full; a further 1000
    // brings the short form with an M.
    auto& extra = ParamDefinition(context, "Hp", ParamType::MaxHealth, ModificatorType::Abs, 999900);
    player.AddEffect(&extra, 1, EquipType::None);
    EXPECT_EQ(util->GetMaxHealth(), "1000000");
    auto& more = ParamDefinition(context, "Hp2", ParamType::MaxHealth, ModificatorType::Abs, 1000);
    player.AddEffect(&more, 1, EquipType::None);
    EXPECT_NE(util->GetMaxHealth(), "1001000");
    EXPECT_NE(util->GetMaxHealth().find('M'), std::string::npos) << util->GetMaxHealth();
    EXPECT_EQ(util->GetCurrentValue(ParamType::MaxHealth), util->GetMaxHealth());
}

TEST_F(IdleStatUtilTests, RegenKeepsItsDecimalsBelowAHundred) {
    Buy(regen, 1);
    // 2 stacks of 12.5.
    EXPECT_EQ(util->GetHealthChangeCount(), "25/s");
    // 25 and 125.5 make 150.5. The text drops the half without rounding up, while GetStatValue
    // keeps it.
    auto& big = ParamDefinition(context, "Regen", ParamType::HealthChangeCount, ModificatorType::Abs, 125.5f);
    player.AddEffect(&big, 1, EquipType::None);
    EXPECT_EQ(util->GetHealthChangeCount(), "150/s");
    EXPECT_EQ(util->GetCurrentValue(regen), "150/s (x26)");
    EXPECT_FLOAT_EQ(util->GetStatValue(ParamType::HealthChangeCount), 150.5f);
}

TEST_F(IdleStatUtilTests, WithoutAWeaponTheCriticalStatsReadZeroAndOtherTypesZero) {
    EXPECT_EQ(util->GetStatValue(ParamType::CriticalHitChance), 0);
    EXPECT_EQ(util->GetStatValue(ParamType::CriticalHitMultiplier), 0);
    EXPECT_EQ(util->GetStatValue(ParamType::Armor), 0);
    EXPECT_EQ(util->GetCurrentValue(ParamType::PositiveEnergy), "0");
    EXPECT_FLOAT_EQ(util->GetStatValue(ParamType::MaxHealth), 100);
}

TEST_F(IdleStatUtilTests, TheValueAfterAnUpgradeLeavesThePlayerAsItWasAndSaysNothing) {
    Buy(regen, 1);
    int messages = 0;
    // Subscribed after regen was bought, so that purchase is not in the count.
    auto added =
        context.Subscriber<EffectAddedEvent>().Subscribe([&](const EffectAddedEvent&) { ++messages; });
    auto removed =
        context.Subscriber<EffectRemovedEvent>().Subscribe([&](const EffectRemovedEvent&) { ++messages; });
    const std::size_t effects = player.PlayerBoosterEffectsHolder().Effects().size();

    // The next row adds 3 stacks of +50.
    EXPECT_FLOAT_EQ(util->GetStatValueAfterUpgrade(&hp, ParamType::MaxHealth), 250);
    // The query answered 100 + 3 * 50 = 250, yet the player's real value is still 100.
    EXPECT_FLOAT_EQ(util->GetStatValue(ParamType::MaxHealth), 100);
    EXPECT_EQ(messages, 0);
    EXPECT_EQ(player.PlayerBoosterEffectsHolder().Effects().size(), effects);
    EXPECT_EQ(progression->GetLevel(&hp), 0);

    // Messages come back afterwards.
    EXPECT_FALSE(player.PlayerBoosterEffectsHolder().SilentEvents);
    // One real effect gives one message, so the zero above was not due to a dead subscription.
    player.AddEffect(&hp, 1, EquipType::None);
    EXPECT_EQ(messages, 1);
}
