/*
 * Checks boosters whose stacks come in entries that each carry their own remaining time. The base
 * is driven directly through a recording subclass, which shows how adds, ticks and a stop change
 * the entries and which stack amounts are reported as removed. The two families built on that base
 * follow: damage over time, from its per-stack damage to the frames on which it lands, and a timed
 * parameter modifier, driven through an enemy's holder and the simulated clock. Each test gets a
 * new fixture, but loops within a test may share one definition and change it between rounds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Battle/Boosters/BoosterEffects/ConfigurableBoosters/DotConfigurableBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ConfigurableBoosters/ParamModificatorConfigurableBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ModifyingParametersBoosters/ParamModificatorBooster.h"
#include "game/Battle/Boosters/Data/ConfigurableBoosters/DotConfigurableBoosterData.h"
#include "game/Battle/Boosters/Data/ConfigurableBoosters/ParamModificatorConfigurableBoosterData.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "game/Battle/Units/Health.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"

using namespace game;
using namespace units_test;

namespace {

// Records what the base reports to its families.
class RecordingBooster final : public ConfigurableBooster<ConfigurableBoosterData> {
public:
    using ConfigurableBooster::ConfigurableBooster;
    std::vector<float> added;
    std::vector<float> removed;

protected:
    void OnAddStacks(float n) override { added.push_back(n); }
    void OnRemoveStacks(float n) override { removed.push_back(n); }
};

// One shape serves both the entries a case starts with and the add it makes. It has no equality
// operator, so results are compared as pairs instead.
struct StackEntry {
    float stacks;
    float timeLeft;
};

// Keeps the booster's own order, so comparing the result also checks the sorting: the entry with
// the most time left comes first.
std::vector<std::pair<float, float>> EntriesOf(const RecordingBooster& booster) {
    std::vector<std::pair<float, float>> entries;
    for (const TimedBoosterStack& entry : booster.Stacks())
        entries.emplace_back(entry.Stacks, entry.TimeLeft);
    return entries;
}

struct ConfigurableBoosterTests : testing::Test {
    // Members are initialised before this body runs, so the context already exists when the fake
    // types are registered.
    ConfigurableBoosterTests() { RegisterFakeTypes(); }
    UnitsTestContext context;
    ConfigurableBoosterData data;
};

}  // namespace

TEST_F(ConfigurableBoosterTests, AnAddFillsTheRoomAndReplacesOnlyStacksItOutlastsByMoreThanASecond) {
    struct Case {
        const char* name;
        float limit;
        std::vector<StackEntry> held;
        StackEntry add;
        std::vector<std::pair<float, float>> after;
        // An add that doesn't fit reports exactly once, with 0 when it could take nothing, hence
        // {0} rather than an empty list. Adds that fit report no removal, as the tick test relies
        // on.
        std::vector<float> removed;
    };
    // First case: 3 of 5 stacks are held, so 2 of the 4 new ones fit freely. The other 2 replace
    // the entry with 2 s left, since 6 is more than 2 + 1, and the entry with 4 s is not touched
    // because nothing is left to place. In the second case 6 outlasts 5.5 by only half a second,
    // so the add is dropped whole.
    const std::vector<Case> cases{
        {"the shortest entry is replaced and the walk stops",
         5,
         {{1, 4}, {2, 2}},
         {4, 6},
         {{4, 6}, {1, 4}},
         {2}},
        {"nothing is outlasted by more than a second", 5, {{5, 5.5f}}, {2, 6}, {{5, 5.5f}}, {0}},
        {"an empty booster takes what fits", 3, {}, {5, 2}, {{3, 2}}, {0}},
        {"a partly taken entry keeps the rest", 4, {{3, 1}, {1, 8}}, {2, 5}, {{1, 8}, {2, 5}, {1, 1}}, {2}},
    };
    for (const Case& c : cases) {
        RecordingBooster booster(data, context.Locks(), EquipType::None);
        // The limit of 100 is far above what any case holds, so the starting entries all go in
        // without replacing one another.
        for (const StackEntry& entry : c.held) booster.AddStacks(100, entry.stacks, entry.timeLeft);
        booster.removed.clear();
        booster.AddStacks(c.limit, c.add.stacks, c.add.timeLeft);
        EXPECT_EQ(EntriesOf(booster), c.after) << c.name;
        EXPECT_EQ(booster.removed, c.removed) << c.name;
    }
}

TEST_F(ConfigurableBoosterTests, EveryTickReportsTheExpiredStacksAndAnEntryAtExactlyZeroExpires) {
    RecordingBooster booster(data, context.Locks(), EquipType::None);
    // The durations and steps are binary fractions, so the subtraction is exact and an entry
    // really does reach 0 instead of a tiny remainder.
    booster.AddStacks(10, 1, 0.5f);
    booster.AddStacks(10, 2, 2.25f);
    // Time left follows the longest entry and is rounded up to whole seconds: 2.25 gives 3.
    EXPECT_EQ(booster.TimeLeft(), 3);
    EXPECT_TRUE(booster.Tick(nullptr, 0.25f));
    EXPECT_TRUE(booster.Tick(nullptr, 0.25f));
    EXPECT_EQ(booster.StackCount(), 2);
    EXPECT_TRUE(booster.Tick(nullptr, 1.5f));
    // The last entry goes from 0.25 to exactly 0 and expires, and Tick returns false because no
    // stacks remain.
    EXPECT_FALSE(booster.Tick(nullptr, 0.25f));
    // One report per tick, including the ticks on which nothing expired.
    EXPECT_EQ(booster.removed, (std::vector<float>{0, 1, 0, 2}));
    EXPECT_EQ(booster.TimeLeft(), 0);

    RecordingBooster stopped(data, context.Locks(), EquipType::None);
    stopped.AddStacks(10, 3, 5);
    // Stopping reports the stacks still held as removed, so a family can undo them just as it does
    // on expiry.
    stopped.Stop(nullptr);
    EXPECT_EQ(stopped.removed, (std::vector<float>{3}));
    EXPECT_EQ(stopped.StackCount(), 0);
}

TEST_F(ConfigurableBoosterTests, ThePerStackDamageFollowsTheKindOfTheDefinition) {
    auto& dot = context.Definitions().Add<DotConfigurableBoosterData>("Burn");
    struct Case {
        ModificatorType kind;
        float modificator;
        float hit;
        bool crit;
        float expected;
    };
    // The factor of 2 passed to SetParams multiplies only the Abs row with a critical hit: 10
    // becomes 20. The Pct row is critical too, yet stays at 0.5 x 50 = 25. PctStack gives 0.2 x 50
    // = 10, and InversePlus with 1 gives half the hit.
    for (const Case& c :
         {Case{ModificatorType::Abs, 10, 50, true, 20}, Case{ModificatorType::Abs, 10, 50, false, 10},
          Case{ModificatorType::Pct, 0.5f, 50, true, 25},
          Case{ModificatorType::PctStack, 0.2f, 50, false, 10},
          Case{ModificatorType::InversePlus, 1, 50, false, 25}}) {
        dot.ModificatorType = c.kind;
        dot.Modificator = c.modificator;
        DotConfigurableBooster booster(dot, context.Locks(), EquipType::None, nullptr);
        booster.SetParams(c.hit, c.crit, 2);
        EXPECT_FLOAT_EQ(booster.Damage(), c.expected) << static_cast<int>(c.kind);
    }
    // A value outside the handled kinds. Building the booster with it is accepted; the exception
    // comes from SetParams, where the kind is first needed.
    dot.ModificatorType = static_cast<ModificatorType>(9);
    DotConfigurableBooster bad(dot, context.Locks(), EquipType::None, nullptr);
    EXPECT_THROW(bad.SetParams(1, false, 1), engine::ArgumentOutOfRangeException);
}

TEST_F(ConfigurableBoosterTests, DamageOverTimeHitsOnTheFrameItsDelayRunsOutAndFoldsEachEntryOnItsOwn) {
    auto& dot = context.Definitions().Add<DotConfigurableBoosterData>("Burn");
    dot.TickDelay = 1;
    dot.Modificator = 10;
    PlayerCore& player = context.SpawnPlayer();
    player.AddEffect(&ParamDefinition(context, "Sharp", ParamType::Damage, ModificatorType::Abs, 5), 1,
                     EquipType::None);
    EnemyCharacteristics config;
    config.maxHealth = 1000;
    Enemy& target = context.SpawnEnemy("Target", config);
    // Each entry is folded with the player's flat +5 separately: 10 x 1 + 5 and 10 x 2 + 5 make
    // 40. Folding the sum once would give 35, and folding each stack would give 45. Without buffs
    // the 3 stacks deal 30.
    for (bool buffed : {true, false}) {
        dot.AffectedByBuffs = buffed;
        DotConfigurableBooster booster(dot, context.Locks(), EquipType::None, &player.ParamsModifier());
        booster.Activate(&target);
        booster.AddStacks(5, 1, 100);
        booster.AddStacks(5, 2, 50);
        // The hit is 0, so the damage comes from the definition's flat 10 per stack alone.
        booster.SetParams(0, false, 1);
        std::vector<float> health;
        for (int frame = 1; frame <= 6; ++frame) {
            booster.Tick(&target, 0.4f);
            health.push_back(target.Health()->Value());
        }
        // Refills the health for the second round, whose expected values start from 1000 again.
        // The recorded values are copies and don't change.
        target.Health()->SetHeal(1000, true);
        // The 3rd frame takes the delay below 0; the 0.2 s surplus is dropped, so the next is the 6th.
        const float perTick = buffed ? 40 : 30;
        EXPECT_EQ(health, (std::vector<float>{1000, 1000, 1000 - perTick, 1000 - perTick, 1000 - perTick,
                                              1000 - 2 * perTick}))
            << (buffed ? "buffed" : "plain");
    }
}

TEST_F(ConfigurableBoosterTests, TimedParameterStacksRideOnTheModifierAndRunOutWithTheirEntries) {
    auto& haste = ParamDefinition(context, "Haste", ParamType::MoveSpeed, ModificatorType::Abs, 1);
    auto& timed = context.Definitions().Add<ParamModificatorConfigurableBoosterData>("TimedHaste");
    timed.ParamModificator = &haste;
    Enemy& enemy = context.SpawnEnemy("Runner");
    // Returns 0 both when the modifier is gone and when it is held with no stacks, so the last
    // check accepts either.
    const auto modifierStacks = [&]() -> float {
        for (const auto& effect : enemy.BoosterEffectsHolder()->Effects()) {
            if (auto* modifier = dynamic_cast<ParamModificatorBooster*>(effect.get()))
                return modifier->StackCount();
        }
        return 0;
    };
    // The arguments here are stacks, limit, seconds, while AddStacks takes the limit first. The
    // second add brings 2 stacks under a limit of 3: one fits, and one replaces a stack with 1 s
    // left, because 3 is more than 1 + 1.
    enemy.AddEffect(&timed, 2, 5, 1, EquipType::None);
    enemy.AddEffect(&timed, 2, 3, 3, EquipType::None);
    EXPECT_EQ(modifierStacks(), 3);
    // The second add made room by taking one stack of the first entry, which runs out after a second.
    context.World().Seconds(1.5);
    EXPECT_EQ(modifierStacks(), 2);
    // 3.5 s have now passed in total, beyond the 3 s of the second entry.
    context.World().Seconds(2);
    EXPECT_EQ(modifierStacks(), 0);
}
