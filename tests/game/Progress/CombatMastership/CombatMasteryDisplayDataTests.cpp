#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/Data/Idle/Parts/BodyPartTiersGroup.h"
#include "game/Data/Idle/Parts/WeaponPartTiersGroup.h"
#include "game/Progress/CombatMastership/Core/CombatMasteryModule.h"
#include "tests/game/Progress/CombatMastership/CombatMasteryWorld.h"

namespace display_test {

using game::CombatMasteryPartDividerStepData;
using game::CombatMasteryPartStepData;
using game::ICombatMasteryScrollStep;
using game::MasteryPartBuffSelection;
using mastery_test::CombatMasteryWorld;

game::MasteryPartProgress Reached(std::int32_t level, float experience) {
    game::MasteryPartProgress progress;
    progress.Level = level;
    progress.TotalExperience = experience;
    progress.Steps.resize(static_cast<std::size_t>(level));
    return progress;
}

// The chair's ladder as the part window walks it.
std::vector<ICombatMasteryScrollStep> ChairLadder(CombatMasteryWorld& m) {
    auto kind = m.Module().GetPartTypeMasteryProgress<game::BodyPartTiersGroup>();
    EXPECT_EQ(kind.size(), 1u);
    return kind.empty() ? std::vector<ICombatMasteryScrollStep>{} : kind[0].Steps;
}

// One expected ladder entry: a divider ('D') or a level ('L'), its current flag and its fill.
struct Entry {
    char kind;
    bool current;
    float progress;
};

struct LadderCase {
    const char* name;
    float experience;
    std::int32_t highestWave;
    std::vector<Entry> expected;
};

class CombatMasteryLadderTests : public ::testing::TestWithParam<LadderCase> {};

// The fixture's ladder needs 0, 10, 30, 60, 100; the first block caps at level 2, the second opens at
// wave 20, so a divider follows the second level.
TEST_P(CombatMasteryLadderTests, LevelsAndDividersShowTheGroupsExperience) {
    const LadderCase& c = GetParam();
    CombatMasteryWorld m;
    m.waves.highestWave = c.highestWave;
    m.state.PartProgress["Chair_Group"] = Reached(0, c.experience);
    const auto steps = ChairLadder(m);
    ASSERT_EQ(steps.size(), c.expected.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Entry& e = c.expected[i];
        EXPECT_EQ(std::holds_alternative<CombatMasteryPartDividerStepData>(steps[i]), e.kind == 'D') << i;
        EXPECT_EQ(game::IsCurrentStep(steps[i]), e.current) << i;
        EXPECT_NEAR(game::StepProgress(steps[i]), e.progress, 1e-5f) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CombatMasteryLadderTests,
    ::testing::Values(
        // Nothing earned: the first divider is the current place, the first level is empty.
        LadderCase{"NoExperience",
                   0.0f,
                   0,
                   {{'D', true, 1},
                    {'L', false, 0},
                    {'L', false, -0.5f},
                    {'D', false, 0},
                    {'L', false, 0},
                    {'L', false, 0}}},
        // A little: the first level shows at least 0.45 and is current.
        LadderCase{"LittleExperience",
                   5.0f,
                   0,
                   {{'D', false, 1},
                    {'L', true, 0.725f},
                    {'L', false, -0.25f},
                    {'D', false, 0},
                    {'L', false, 0},
                    {'L', false, 0}}},
        // Past the block's cap before its wave: the divider is current, the levels behind it are grey.
        LadderCase{"CappedBeforeTheWave",
                   40.0f,
                   0,
                   {{'D', false, 1},
                    {'L', false, 1},
                    {'L', false, 1.5f},
                    {'D', true, 1},
                    {'L', false, 0},
                    {'L', false, 0}}},
        // The wave reached: the level after the divider fills and is current.
        LadderCase{"WaveReached",
                   40.0f,
                   25,
                   {{'D', false, 1},
                    {'L', false, 1},
                    {'L', false, 1.5f},
                    {'D', false, 1},
                    {'L', true, 1.0f / 3.0f},
                    {'L', false, -0.5f}}},
        // The ladder's end: the full last level stays current.
        LadderCase{"LadderEnd",
                   100.0f,
                   25,
                   {{'D', false, 1},
                    {'L', false, 1},
                    {'L', false, 4.5f},
                    {'D', false, 1},
                    {'L', false, 70.0f / 30.0f},
                    {'L', true, 1}}}),
    [](const ::testing::TestParamInfo<LadderCase>& param) { return std::string(param.param.name); });

TEST(CombatMasteryDisplayDataTests, AKindsLaddersCreateTheMissingEntryAndReadChoicesLive) {
    CombatMasteryWorld m;
    m.waves.highestWave = 25;
    auto kind = m.Module().GetPartTypeMasteryProgress<game::BodyPartTiersGroup>();
    ASSERT_EQ(kind.size(), 1u);
    EXPECT_EQ(kind[0].PartGroup->Id(), "Chair_Group");
    EXPECT_EQ(kind[0].MasteryLevel, 0);
    EXPECT_FLOAT_EQ(kind[0].Experience.second, 10.0f) << "the next level's requirement";
    ASSERT_TRUE(m.state.PartProgress.contains("Chair_Group")) << "the entry is created for the record";

    // Reach level 1 and choose there: the ladder entry built before reads the new choice.
    game::CombatMasteryPartUpgradeData result;
    ASSERT_TRUE(m.Module().TryApplyExperienceToPart(game::PartType::Body, "Chair_Group", 12.0f, result));
    const auto& level = std::get<CombatMasteryPartStepData>(kind[0].Steps[1]);
    EXPECT_EQ(level.BuffSelection(), MasteryPartBuffSelection::NotSelected);
    m.Module().ChangeBuffSelection("Chair_Group", level, MasteryPartBuffSelection::Left);
    EXPECT_EQ(level.BuffSelection(), MasteryPartBuffSelection::Left);
    // An entry past the reached levels has no saved choice.
    EXPECT_EQ(std::get<CombatMasteryPartStepData>(kind[0].Steps[2]).BuffSelection(),
              MasteryPartBuffSelection::NotSelected);
}

TEST(CombatMasteryDisplayDataTests, AKindsTotalsSumTheLevelsAgainstEveryLadderLength) {
    CombatMasteryWorld m;
    m.state.PartProgress["Laser_Group"] = Reached(3, 60.0f);
    m.state.PartProgress["Chair_Group"] = Reached(2, 30.0f);
    EXPECT_EQ((m.Module().GetPartTypeGlobalProgress<game::WeaponPartTiersGroup>()), (std::pair{3, 4}));
    EXPECT_EQ((m.Module().GetPartTypeGlobalProgress<game::GadgetPartTiersGroup>()), (std::pair{0, 4}));
}

struct JourneyCase {
    const char* name;
    std::int32_t total;  // the chair's level
    std::int32_t currentMastery, nextIndex, nextMastery;
    bool nextIsLast;
    float firstBuffProgress, secondBuffProgress;
    bool firstBuffCurrent, secondBuffCurrent;
};

class CombatMasteryJourneyTests : public ::testing::TestWithParam<JourneyCase> {};

// The fixture's journey: 1, 2 (buff), 4, 6 (buff).
TEST_P(CombatMasteryJourneyTests, TheBarAndTheListFollowTheTotalMastery) {
    const JourneyCase& c = GetParam();
    CombatMasteryWorld m;
    m.state.PartProgress["Chair_Group"] = Reached(std::min(c.total, 4), 0.0f);
    m.state.PartProgress["Laser_Group"] = Reached(std::max(c.total - 4, 0), 0.0f);
    const game::CombatMasteryGlobalInfo info = m.Module().GlobalInfo();
    EXPECT_EQ(info.CurrentStep.Mastery, c.currentMastery);
    EXPECT_EQ(info.CurrentStep.IsCurrent, c.total > 0);
    EXPECT_EQ(info.NextStep.Index, c.nextIndex);
    EXPECT_EQ(info.NextStep.Mastery, c.nextMastery);
    EXPECT_TRUE(info.NextStep.Buff.has_value());
    EXPECT_EQ(info.NextStep.IsLast, c.nextIsLast);
    EXPECT_EQ(info.Progress, (std::pair<std::int64_t, std::int64_t>{c.total, c.nextMastery}));

    const auto journey = m.Module().GetGlobalJourney();
    ASSERT_EQ(journey.size(), 2u) << "only the steps with a buff";
    EXPECT_EQ(journey[0].Index, 0);
    EXPECT_EQ(journey[1].Index, 1) << "the position among the buff steps";
    EXPECT_FLOAT_EQ(journey[0].Progress, c.firstBuffProgress);
    EXPECT_FLOAT_EQ(journey[1].Progress, c.secondBuffProgress);
    EXPECT_EQ(journey[0].IsCurrent, c.firstBuffCurrent);
    EXPECT_EQ(journey[1].IsCurrent, c.secondBuffCurrent);
    EXPECT_FALSE(journey[0].IsLast);
    EXPECT_TRUE(journey[1].IsLast);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CombatMasteryJourneyTests,
    ::testing::Values(
        // Nothing reached: the bar starts at the first step and aims at the first buff.
        JourneyCase{"Start", 0, 1, 1, 2, false, 0.0f, -0.5f, true, false},
        // Exactly on the buff step: reached for the bar, still the ongoing one in the list.
        JourneyCase{"OnABuffStep", 2, 2, 3, 6, true, 1.0f, 0.0f, true, false},
        JourneyCase{"Between", 5, 4, 3, 6, true, 2.5f, 0.75f, false, true},
        // The journey's end: the next step is clamped to the last.
        JourneyCase{"End", 6, 6, 3, 6, true, 3.0f, 1.0f, false, true}),
    [](const ::testing::TestParamInfo<JourneyCase>& param) { return std::string(param.param.name); });

}  // namespace display_test
