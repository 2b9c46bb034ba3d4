/*
 * Checks boosters that act over the course of a run: one grants levels spaced out over simulated
 * time, the other hands its unit effects on each finished wave. Both are built directly on a
 * definition and activated by hand on an enemy, so no effects holder owns them. The first is
 * driven by stepping the world's clock and the second by publishing messages.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/Battle/Boosters/BoosterEffects/EventBoosters/ProgressBoosters.h"
#include "game/Battle/Boosters/Data/EventBoosters/EventBoosterData.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "game/Battle/RunRecord/Experience/IExperienceController.h"
#include "game/Progress/Levels/Events/LevelEvents.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"

using namespace game;
using namespace units_test;

namespace {

// Levels of 100 experience each; what is added counts at face value.
class FakeExperience final : public IExperienceController {
public:
    // The division truncates: the starting 30 is level 0 with 70 left, and adding those 70 makes
    // exactly 100, level 1. At that point 100 are left again, never 0.
    std::int32_t CurrentLevel() const override { return static_cast<std::int32_t>(total / 100); }
    std::int32_t ExpToNextLevelLeft() const override { return 100 - static_cast<std::int32_t>(total) % 100; }
    float NormalizedProgressToNextLevel() const override { return 0; }
    bool CheckLevel() override { return false; }
    // Both ways of adding feed the same total, so the test holds whichever of them the booster
    // calls.
    void AddExp(float count, UnitParameters&) override { total += count; }
    void AddExpDirectly(float count, bool) override { total += count; }
    float total = 30;
};

struct ProgressBoosterTests : testing::Test {
    UnitsTestContext context;
    Enemy& unit = context.SpawnEnemy("Hero");
};

}  // namespace

// Three asked for in one frame: one level at about 0.1 s, the next 0.2 s after it, the last 0.2 s later.
TEST_F(ProgressBoosterTests, LevelUpsAskedForTogetherAreGrantedOneAfterAnother) {
    auto& data = context.Definitions().Add<LevelUpBoosterData>("LevelUp");
    FakeExperience experience;
    LevelUpBooster booster(data, experience, context.Locks());
    // Activation asks for the first level and each reactivation for one more, with no time passing
    // in between.
    booster.Activate(&unit);
    booster.Reactivate(&unit, false);
    booster.Reactivate(&unit, false);
    std::vector<int> levels;
    // Sixteen steps of 0.05 s cover 0.8 s, while the last level is due at about 0.1 + 0.2 + 0.2 =
    // 0.5 s.
    for (int step = 0; step < 16; ++step) {
        context.World().Seconds(0.05);
        levels.push_back(experience.CurrentLevel());
    }
    EXPECT_EQ(levels.front(), 0);
    EXPECT_EQ(levels.back(), 3);
    // No two levels within 0.15 s of each other.
    for (std::size_t i = 3; i < levels.size(); ++i) EXPECT_LE(levels[i] - levels[i - 3], 1) << i;
}

TEST_F(ProgressBoosterTests, EveryFinishedWaveAddsTheBoostersTimesTheStackCountWhichGrowsWithoutACeiling) {
    auto& armour = ParamDefinition(context, "Armour", ParamType::Armor, ModificatorType::Abs, 1);
    auto& data = context.Definitions().Add<AfterWavePassedBoosterData>("Veteran");
    data.Boosters.push_back({DefinitionReference<BoosterEffectData>(&armour), 3});
    AfterWavePassedBooster booster(context.Subscriber<WaveFinishedEvent>(), data, context.Locks(), 2,
                                   EquipType::None);
    booster.Activate(&unit);
    // Each message adds 2 stacks times the entry's 3, so 6 a wave and 12 after both. The two waves
    // differ in mode and both count.
    context.Publisher<WaveFinishedEvent>().Publish({LevelMode::Main, 4});
    context.Publisher<WaveFinishedEvent>().Publish({LevelMode::BossRush, 5});
    float held = 0;
    for (const auto& effect : unit.BoosterEffectsHolder()->Effects())
        if (&effect->Data() == &armour) held = dynamic_cast<const IStackableBooster&>(*effect).StackCount();
    EXPECT_EQ(held, 12);
    // The argument is a change, not a new count: 2 + 100 = 102. Once the ceiling is set to 5, the
    // next change pulls the count down to it, although 102 was already above.
    booster.ChangeStackCount(100);
    EXPECT_EQ(booster.StackCount(), 102);
    data._maxStackCount = 5;
    booster.ChangeStackCount(1);
    EXPECT_EQ(booster.StackCount(), 5);
}
