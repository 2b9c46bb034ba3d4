/*
 * Checks the buttons' view of stat upgrades over a run's real progression, player and experience.
 * One test buys a stat up to its last level through the view and compares the result with the
 * progression and the experience left. The other asks for a booster the run does not sell, and for
 * a view without a run, and expects empty answers and no charge.
 */
#include "game/UI/Battle/HUD/StatUpgradeProgression.h"

#include <gtest/gtest.h>

#include <utility>

#include "game/Data/Prices/IPriceData.h"
#include "game/Data/Prices/IPriceElement.h"
#include "tests/game/Battle/LevelSpace/Support/StatProgressionRig.h"

namespace {

using namespace game;

// The stat buttons' view over the run's real stat progression and stat texts.
class StatUpgradeProgressionTests : public ::testing::Test,
                                    protected levels_test_support::StatProgressionRig {
protected:
    // Gives 0 for a null or empty price and otherwise reads just the first element's count.
    static std::uint32_t PriceOf(const IPriceData* price) {
        return price && !price->Price().empty() ? price->Price().front()->Count() : 0;
    }
};

TEST_F(StatUpgradeProgressionTests, APurchaseIsPaidForTheScenesPlayerThroughTheRunsProgression) {
    StatUpgradeProgression view(progression.get(), *lazy, util.get());
    EXPECT_EQ(PriceOf(view.GetNextPrice(&damage)), 1u);
    EXPECT_EQ(view.GetCurrentValue(&damage), "x1");
    for (int level = 1; level <= 4; ++level) {
        EXPECT_TRUE(view.TryUpgrade(&damage));
        EXPECT_EQ(view.GetLevel(&damage), level);
    }
    // The run's own stack count must agree with the view, which shows that the purchase went
    // through the shared progression.
    EXPECT_EQ(progression->GetCurrentStacks(&damage), 4);
    EXPECT_EQ(view.GetCurrentValue(&damage), "x1.20");
    // The rig starts with 1000, so the four levels cost 4 in total.
    EXPECT_FLOAT_EQ(experience.ExperienceCount(), 996);
    EXPECT_EQ(view.GetNextPrice(&damage), nullptr) << "the last row bought";
    EXPECT_FALSE(view.TryUpgrade(&damage));
    EXPECT_FLOAT_EQ(experience.ExperienceCount(), 996);
}

// A button bound to a booster the run sells no levels of, or a scene outside a run, reads no price.
TEST_F(StatUpgradeProgressionTests, ABoosterThatIsNoStatOfTheRunHasNoPriceAndCannotBeBought) {
    // Being a valid damage booster is not enough: the run has to sell this very booster.
    const ParamModificatorBoosterData& other =
        units_test::ParamDefinition(context, "NotAStat", ParamType::Damage, ModificatorType::Pct, 0.05f);
    StatUpgradeProgression inRun(progression.get(), *lazy, util.get());
    StatUpgradeProgression outsideRun(nullptr, *lazy, util.get());
    using Case = std::pair<StatUpgradeProgression*, const ParamModificatorBoosterData*>;
    // The second case asks for a stat the run does sell, so the missing progression alone must
    // empty the answers.
    for (auto [view, booster] : {Case{&inRun, &other}, Case{&outsideRun, &damage}}) {
        EXPECT_EQ(view->GetNextPrice(booster), nullptr);
        EXPECT_EQ(view->GetLevel(booster), 0);
        EXPECT_FALSE(view->TryUpgrade(booster));
        EXPECT_EQ(view->GetCurrentValue(booster), "");
    }
    EXPECT_FLOAT_EQ(experience.ExperienceCount(), 1000);
}

}  // namespace
