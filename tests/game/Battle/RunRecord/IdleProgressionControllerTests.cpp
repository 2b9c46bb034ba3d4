/*
 * Checks the upgrades a player buys during a run with experience. A stat entry ties a booster to a
 * table of rows, and each row gives a price and a number of stacks. The controller walks a
 * booster's rows in order: a purchase takes the price from the experience controller, adds the
 * stacks to the player and publishes an event. Definitions and stat entries must be in place
 * before a controller is made, and a new controller stands for a new run.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/messaging/MessageBroker.h"
#include "game/Battle/RunRecord/Experience/IdleExperienceController.h"
#include "game/Battle/RunRecord/IdleProgressionController.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "game/Data/Idle/IdleProgressionConfig.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"

using namespace game;
using namespace units_test;

namespace {

using Price = std::map<std::string, std::int32_t>;

// Sets up two progressions, damage with three rows and a multiplier with one. The booster
// references are initialized before the constructor's body runs, so the stat entries can take
// their addresses there.
struct IdleProgressionControllerTests : testing::Test {
    IdleProgressionControllerTests() {
        // Registers each progression kind as a definition type before rows of those kinds are
        // added. The unnamed int parameter is there for the helper's call and isn't used.
        ForEachIdleProgressionKind([]<class Kind>(int) { RegisterDefinitionType<Kind>(); });
        context.Definitions().Add<ExperienceResource>("Exp_Res");
        // Damage: three rows; the multiplier's table is interleaved with them in install order.
        AddRow<IdleDamageProgressionConfig>("d0", 2, {{"Exp_Res", 10}});
        // The price of 99 stands apart from the damage prices, so a row taken from the wrong table
        // would show up in the experience totals.
        AddRow<IdleDamageMultiplierProgressionConfig>("m0", 1, {{"Exp_Res", 99}});
        AddRow<IdleDamageProgressionConfig>("d1", 3, {{"Coins_Res", 50}});
        AddRow<IdleDamageProgressionConfig>("d2", 4, {{"Exp_Res", 70}});
        stats.Stats.resize(3);
        stats.Stats[0].Type = ParamType::Damage;
        // Boosters are identified by address, so the entry must point to the very definition that
        // tests pass to the controller.
        stats.Stats[0].PlayerBooster = &damage;
        stats.Stats[0].GoogleTableSheetId = "DamageProgression";
        // An entry without a booster has no progression, whatever its sheet id.
        stats.Stats[1].Type = ParamType::MaxHealth;
        stats.Stats[1].GoogleTableSheetId = "NoSuchSheet";
        stats.Stats[2].Type = ParamType::AWBWeaponDamageMultiplier;
        stats.Stats[2].PlayerBooster = &multiplier;
        stats.Stats[2].GoogleTableSheetId = "DamageMultiProgression";
    }

    // The row's type decides which table it belongs to, and the order of calls decides its place
    // in that table.
    template <class Kind>
    void AddRow(std::string id, std::int32_t stacks, const Price& price) {
        context.Definitions().Add(std::move(id), std::make_shared<Kind>(stacks, price));
    }

    // Controllers made here share the experience, stats and event broker, but each keeps its own
    // levels. Changes to the stats belong before this call, since entries are examined during
    // construction.
    std::unique_ptr<IdleProgressionController> NewRun() {
        return std::make_unique<IdleProgressionController>(context.Definitions(), applied, stats, experience);
    }

    UnitsTestContext context;
    PlayerCore& player = context.SpawnPlayer();
    ParamModificatorBoosterData& damage =
        ParamDefinition(context, "StatDamage", ParamType::Damage, ModificatorType::Pct, 0.05f);
    ParamModificatorBoosterData& multiplier = ParamDefinition(
        context, "StatMultiplier", ParamType::AWBWeaponDamageMultiplier, ModificatorType::Abs, 0.1f);
    IdleParamsConfig stats;
    engine::MessageBroker<ExperienceCountChanged> experienceChanged;
    IdleExperienceController experience{experienceChanged};
    engine::MessageBroker<UpgradeAppliedEvent> applied;
};

// Looks at the player's actual effects, independently of the controller's bookkeeping. The effect
// is matched by the address of its definition, and 0 means the player doesn't have it. Casting to
// a reference throws if a matching effect can't be stacked.
float HeldStacks(PlayerCore& player, const BoosterEffectData& definition) {
    for (const auto& effect : player.PlayerBoosterEffectsHolder().Effects()) {
        if (&effect->Data() == &definition)
            return dynamic_cast<const IStackableBooster&>(*effect).StackCount();
    }
    return 0;
}

}  // namespace

TEST_F(IdleProgressionControllerTests, ATableOfThreeRowsSellsThreeUpgradesPricedInExperience) {
    auto controller = NewRun();
    std::vector<std::pair<const BoosterEffectData*, std::int32_t>> published;
    auto sub = applied.Subscribe(
        [&](const UpgradeAppliedEvent& e) { published.emplace_back(e.BoosterEffectData, e.Stacks); });
    // The three prices add up to 10 + 50 + 70 = 130, so this pays for the whole table exactly.
    experience.AddExpDirectly(130, false);

    ASSERT_TRUE(controller->IsStatBooster(&damage));
    EXPECT_FALSE(controller->IsStatBooster(&context.Definitions().Add<ParamModificatorBoosterData>("Other")));
    EXPECT_TRUE(controller->TryUpgrade(player, &damage));
    EXPECT_TRUE(controller->TryUpgrade(player, &damage));
    // The second row is priced in coins, but every price is paid in run experience.
    EXPECT_FLOAT_EQ(experience.ExperienceCount(), 70);
    // Two rows bought give 2 + 3 = 5 stacks, and the next row would add 4 more. At 0.05 a stack
    // the current value is 0.25.
    EXPECT_EQ(controller->GetCurrentStacks(&damage), 5);
    EXPECT_EQ(controller->GetUpgradeStacks(&damage), 4);
    EXPECT_FLOAT_EQ(controller->GetCurrentValue(&damage), 5 * 0.05f);
    EXPECT_FLOAT_EQ(HeldStacks(player, damage), 5);

    // Exactly the price left: it can be bought, leaving nothing.
    const PriceData* price = controller->GetNextPrice(&damage);
    ASSERT_NE(price, nullptr);
    ASSERT_EQ(price->price.size(), 1u);
    EXPECT_EQ(price->price[0].Res()->Id(), "Exp_Res");
    EXPECT_EQ(price->price[0].Count(), 70u);
    EXPECT_TRUE(controller->CanUpgrade(price));
    EXPECT_TRUE(controller->TryUpgrade(player, &damage));
    EXPECT_FLOAT_EQ(experience.ExperienceCount(), 0);

    // With plenty of experience again, the refusal below can only come from the table having
    // ended.
    experience.AddExpDirectly(1000, false);
    EXPECT_TRUE(controller->IsMaxLvl(&damage));
    EXPECT_EQ(controller->GetNextPrice(&damage), nullptr);
    EXPECT_FALSE(controller->TryUpgrade(player, &damage));
    EXPECT_FLOAT_EQ(experience.ExperienceCount(), 1000);
    // The level counts rows bought, not stacks, which by now number 9.
    EXPECT_EQ(controller->GetLevel(&damage), 3);
    // An event carries the stacks of that one purchase, not the running total, and the refused
    // fourth attempt publishes none.
    EXPECT_EQ(published, (std::vector<std::pair<const BoosterEffectData*, std::int32_t>>{
                             {&damage, 2}, {&damage, 3}, {&damage, 4}}));
}

TEST_F(IdleProgressionControllerTests, NotEnoughExperienceChangesNothing) {
    auto controller = NewRun();
    int published = 0;
    auto sub = applied.Subscribe([&](const UpgradeAppliedEvent&) { ++published; });
    // One short of the first price of 10.
    experience.AddExpDirectly(9, false);
    EXPECT_FALSE(controller->CanUpgrade(controller->GetNextPrice(&damage)));
    EXPECT_FALSE(controller->TryUpgrade(player, &damage));
    EXPECT_FLOAT_EQ(experience.ExperienceCount(), 9);
    EXPECT_EQ(controller->GetLevel(&damage), 0);
    // A refusal must leave the player without the effect as well as leaving the level and balance
    // alone.
    EXPECT_FLOAT_EQ(HeldStacks(player, damage), 0);
    EXPECT_EQ(published, 0);
}

TEST_F(IdleProgressionControllerTests, EachRunStartsEveryStatAtLevelZero) {
    experience.AddExpDirectly(200, false);
    auto first = NewRun();
    // The multiplier's table has a single row, so this purchase for 99 already brings it to its
    // maximum.
    ASSERT_TRUE(first->TryUpgrade(player, &multiplier));
    EXPECT_EQ(first->GetLevel(&multiplier), 1);
    EXPECT_TRUE(first->IsMaxLvl(&multiplier));
    auto second = NewRun();
    // The second controller starts from 0 although the same player still holds the stack bought
    // through the first.
    EXPECT_EQ(second->GetLevel(&multiplier), 0);
    EXPECT_EQ(second->GetCurrentStacks(&multiplier), 0);
    EXPECT_FALSE(second->IsMaxLvl(&multiplier));
}

TEST_F(IdleProgressionControllerTests, ARowWithoutAPriceCannotBeBought) {
    // Rows made in code keep only positive amounts; such a row has no price element to check.
    context.Definitions().Add("r0", std::make_shared<IdleRegenProgressionConfig>(1, Price{{"Exp_Res", 0}}));
    auto& regen =
        ParamDefinition(context, "StatRegen", ParamType::HealthChangeCount, ModificatorType::Abs, 1);
    // The entry is appended before the run is made, so that the controller includes the new stat.
    stats.Stats.push_back({});
    stats.Stats.back().Type = ParamType::HealthChangeCount;
    stats.Stats.back().PlayerBooster = &regen;
    stats.Stats.back().GoogleTableSheetId = "RegenProgression";
    auto controller = NewRun();
    // Experience is available, so the refusals below are due to the missing price and not to an
    // empty balance.
    experience.AddExpDirectly(50, false);
    EXPECT_FALSE(controller->CanUpgrade(controller->GetNextPrice(&regen)));
    EXPECT_FALSE(controller->TryUpgrade(player, &regen));
    EXPECT_EQ(controller->GetLevel(&regen), 0);
    EXPECT_FLOAT_EQ(experience.ExperienceCount(), 50);
}

TEST_F(IdleProgressionControllerTests, TwoStatEntriesWithOneBoosterAreRefused) {
    // The third entry now names the same booster as the first. Lookups go by booster, so two
    // entries for one would be ambiguous, and construction throws.
    stats.Stats[2].PlayerBooster = &damage;
    stats.Stats[2].GoogleTableSheetId = "DamageProgression";
    EXPECT_THROW(NewRun(), engine::ArgumentException);
}
