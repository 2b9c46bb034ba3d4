/*
 * Checks the experience balance of a run, which keeps a spendable amount beside a total that
 * spending doesn't lower. The controller publishes its changes to a recording publisher, so a test
 * can compare both counters with the messages sent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/messaging/IPublisher.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/RunRecord/Experience/IdleExperienceController.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/Utils/Support/LogCapture.h"

using namespace game;
using namespace units_test;

namespace {

// Keeps messages in the order they were published, so tests can check each by index.
class RecordingExperiencePublisher final : public engine::IPublisher<ExperienceCountChanged> {
public:
    void Publish(const ExperienceCountChanged& message) override { messages.push_back(message); }
    std::vector<ExperienceCountChanged> messages;
};

// The publisher is declared before the controller because the controller is constructed from it.
struct IdleExperienceControllerTests : testing::Test {
    RecordingExperiencePublisher published;
    IdleExperienceController controller{published};
};

}  // namespace

TEST_F(IdleExperienceControllerTests, AddExpAppliesTheUnitsExperienceModifierToBothCounters) {
    UnitsTestContext context;
    Enemy& unit = context.SpawnEnemy("Collector");
    auto& bonus =
        ParamDefinition(context, "ExpBonus", ParamType::ExperienceModifier, ModificatorType::Pct, 0.25f);
    unit.AddEffect(&bonus, 1, EquipType::None);
    // Checked first, so that a wrong modifier stops the test here and isn't mistaken for an error
    // in AddExp. With 1.25, the 40 added below become 50.
    ASSERT_FLOAT_EQ(unit.Parameters().ExpModifier(), 1.25f);

    controller.AddExp(40, unit.Parameters());

    EXPECT_FLOAT_EQ(controller.ExperienceCount(), 50);
    EXPECT_FLOAT_EQ(controller.TotalExp(), 50);
    ASSERT_EQ(published.messages.size(), 1u);
    EXPECT_FLOAT_EQ(published.messages[0].AddAmount, 50);
    EXPECT_FLOAT_EQ(published.messages[0].TotalAmount, 50);
    EXPECT_FALSE(published.messages[0].ShowPopup);
}

TEST_F(IdleExperienceControllerTests, SpendingLowersTheBalanceWithoutACheckButNotTheTotal) {
    controller.AddExpDirectly(20, true);
    EXPECT_FALSE(controller.Has(30));
    // A balance equal to the amount asked for is enough.
    EXPECT_TRUE(controller.Has(20));

    // TrySpend doesn't consult Has: spending 30 from 20 succeeds and leaves -10. Callers that need
    // the balance to stay at zero or above must check first.
    EXPECT_TRUE(controller.TrySpend(30));

    EXPECT_FLOAT_EQ(controller.ExperienceCount(), -10);
    EXPECT_FLOAT_EQ(controller.TotalExp(), 20);
    ASSERT_EQ(published.messages.size(), 2u);
    EXPECT_FLOAT_EQ(published.messages[0].AddAmount, 20);
    EXPECT_TRUE(published.messages[0].ShowPopup);
    // A spend is published as a negative change along with the balance after it, and without a
    // popup.
    EXPECT_FLOAT_EQ(published.messages[1].AddAmount, -30);
    EXPECT_FLOAT_EQ(published.messages[1].TotalAmount, -10);
    EXPECT_FALSE(published.messages[1].ShowPopup);
}

TEST_F(IdleExperienceControllerTests, ASpendOfZeroOrLessIsRefusedWithAnError) {
    controller.AddExpDirectly(5, false);
    test::LogCapture log;
    for (float count : {0.0f, -3.0f}) EXPECT_FALSE(controller.TrySpend(count));

    ASSERT_EQ(log.Count(engine::LogType::Error), 2);
    EXPECT_EQ(log.Entries()[0].message, "Try spend less then zero");
    EXPECT_FLOAT_EQ(controller.ExperienceCount(), 5);
    // The one message comes from the opening addition; the refused spends publish nothing.
    EXPECT_EQ(published.messages.size(), 1u);
}

// Swapping two neighbouring float arguments would still compile, so distinct values pin down their
// order.
TEST(ExperienceCountChangedTests, TheConstructorTakesTheChangeBeforeTheTotal) {
    const ExperienceCountChanged message(3, 10, true);
    EXPECT_FLOAT_EQ(message.AddAmount, 3);
    EXPECT_FLOAT_EQ(message.TotalAmount, 10);
    EXPECT_TRUE(message.ShowPopup);
}
