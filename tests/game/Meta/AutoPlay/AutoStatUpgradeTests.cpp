/*
 * Tests automatic stat purchases on three levels: the controller's timed loop, the groups that
 * choose among their members, and the health group's price rule. Fake entries stand in for real
 * upgraders and count purchases started and completed, so a cancelled one shows as a gap between
 * the two. The loop and the upgrades are started without being awaited, and move on as the
 * headless world runs frames. List building and the price rule are plain calls that need no world.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/MessageBroker.h"
#include "game/Battle/RunRecord/IdleProgressionController.h"
#include "game/Battle/Session/HudEvents.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "game/Data/Prices/PriceData.h"
#include "game/Meta/AutoPlay/Data/AutoPlayConfig.h"
#include "game/Meta/AutoPlay/StatUpgrade/AutoStatUpgradeController.h"
#include "game/Meta/AutoPlay/StatUpgrade/StatUpgraderGroup.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using namespace game;

// An entry that records its purchases; with `hold` its next purchase waits until released.
struct StatUpgradeFakeEntry final : IAutoStatUpgraderByPriority {
    bool ShouldUpgrade() override { return wants; }
    // A negative stopAfter means the entry does not ask to stop; 0 means it asks from the start,
    // before any purchase.
    bool ShouldStop() override { return stopAfter >= 0 && upgrades >= stopAfter; }
    float Priority() const override { return priority; }
    void UpdatePriority() override { ++priorityUpdates; }
    // The start is counted before the wait and the upgrade after it, so a cancelled wait raises
    // started alone. Each held purchase puts a new source in held, and so waits on its own
    // completion.
    engine::Task<void> Upgrade(engine::CancellationToken token) override {
        ++started;
        if (hold) {
            held.emplace();
            co_await held->Task(token);
        }
        ++upgrades;
    }

    bool wants = true;
    int stopAfter = -1;
    float priority = 0;
    bool hold = false;
    int started = 0;
    int upgrades = 0;
    int priorityUpdates = 0;
    std::optional<engine::TaskCompletionSource<void>> held;
};

struct AutoStatUpgradeTests : ::testing::Test {
    testing_support::HeadlessWorld world;
    engine::MessageBroker<StatUpgradedEvent> upgraded;
    AutoStatUpgradeController controller;
    engine::CancellationTokenSource activation;
    AutoPlayConfig config;
    std::unique_ptr<engine::Container> empty = engine::ContainerBuilder().Build();

    // Inject comes first because the loop works with the injected config and broker. The task is
    // forgotten rather than awaited, so it goes on while the test moves the world's time.
    void Run(std::vector<std::shared_ptr<IAutoStatUpgrader>> entries) {
        controller.Inject(config, *empty, upgraded);
        controller.Run(std::move(entries), activation.Token()).Forget();
    }
    // Ends the loop before the controller, broker and config it works with are destroyed.
    ~AutoStatUpgradeTests() override { activation.Cancel(); }
};

TEST_F(AutoStatUpgradeTests, OneEntryUpgradesPerCycleAndAStoppedOneLeavesTheList) {
    auto first = std::make_shared<StatUpgradeFakeEntry>();
    auto second = std::make_shared<StatUpgradeFakeEntry>();
    // The first entry takes both of the first two purchases, one at once and one after 50 ms. At
    // two it meets its limit and leaves, and only then does the second get its turn.
    first->stopAfter = 2;
    Run({first, second});
    // The first purchase at once, then one per 50 ms of unscaled time.
    world.Frames(1);
    EXPECT_EQ(first->upgrades, 1);
    EXPECT_EQ(second->upgrades, 0);
    world.Seconds(0.06);
    EXPECT_EQ(first->upgrades, 2);
    EXPECT_EQ(second->upgrades, 0);
    EXPECT_EQ(controller.Entries().size(), 1u);
    // At most one purchase per 50 ms: about 20 in a second.
    world.Seconds(1);
    // 1000 ms / 50 ms gives 20 purchases. The upper bound leaves room for one more at the edge,
    // the lower one for waits that end on a later frame than the exact 50 ms.
    EXPECT_GE(second->upgrades, 15);
    EXPECT_LE(second->upgrades, 21);
    // An activation's end stops the loop.
    activation.Cancel();
    const int before = second->upgrades;
    world.Seconds(0.2);
    EXPECT_EQ(second->upgrades, before);
}

TEST_F(AutoStatUpgradeTests, OnlyThePlayersOwnPurchaseCancelsTheAwaitedUpgrade) {
    auto waiting = std::make_shared<StatUpgradeFakeEntry>();
    waiting->hold = true;
    waiting->stopAfter = 0;  // would leave the list after a completed purchase
    Run({waiting});
    world.Frames(1);
    ASSERT_EQ(waiting->started, 1);
    // The last value tells an automatic purchase from the player's own. True leaves the wait
    // alone, while false, sent below, cancels it.
    upgraded.Publish(StatUpgradedEvent{nullptr, false, true});
    world.Seconds(0.1);
    EXPECT_EQ(waiting->started, 1) << "an automatic purchase does not interrupt the wait";
    upgraded.Publish(StatUpgradedEvent{nullptr, false, false});
    world.Frames(1);
    EXPECT_EQ(waiting->upgrades, 0);
    // Cancelled, so the entry stays and the next cycle scans again.
    EXPECT_EQ(controller.Entries().size(), 1u);
    // 60 ms is more than one 50 ms cycle, so the entry that stayed is started a second time.
    world.Seconds(0.06);
    EXPECT_EQ(waiting->started, 2);
}

// Entries come out in the order of the settings, without those that got a null upgrader and
// without repeats. Damage is skipped, so the Dps group takes its place from AttackSpeed, behind
// health and experience; HealthChangeCount returns the health group again and adds nothing.
TEST(AutoStatUpgradeListTests, AGroupStandsAtThePlaceOfItsFirstAvailableMember) {
    auto experience = std::make_shared<StatUpgradeFakeEntry>();
    // Both groups are of the same type, as the list is compared by pointer and the group's kind
    // plays no part here.
    auto health = std::make_shared<DpsUpgraderGroup>();
    auto dps = std::make_shared<DpsUpgraderGroup>();
    const std::vector<StatUpgradeSetting> settings = {
        {ParamType::Damage, StatUpgraderGroupTag::Dps},  // unavailable in this run
        {ParamType::MaxHealth, StatUpgraderGroupTag::Health},
        {ParamType::ExperienceModifier, StatUpgraderGroupTag::None},
        {ParamType::AttackSpeed, StatUpgraderGroupTag::Dps},
        {ParamType::HealthChangeCount, StatUpgraderGroupTag::Health},
        {ParamType::MoveSpeed, StatUpgraderGroupTag::None},  // no upgrader serves it
    };
    const auto list = AutoStatUpgradeController::BuildList(
        settings, [&](const StatUpgradeSetting& s) -> std::shared_ptr<IAutoStatUpgrader> {
            switch (s.Param) {
                case ParamType::MaxHealth:
                case ParamType::HealthChangeCount:
                    return health;
                case ParamType::AttackSpeed:
                    return dps;
                case ParamType::ExperienceModifier:
                    return experience;
                default:
                    return nullptr;
            }
        });
    const std::vector<std::shared_ptr<IAutoStatUpgrader>> expected = {health, experience, dps};
    EXPECT_EQ(list, expected);
}

struct AutoStatUpgradeGroupTests : ::testing::Test {
    testing_support::HeadlessWorld world;
    DpsUpgraderGroup group;
    std::vector<StatUpgradeFakeEntry*> members;

    // The raw pointer is taken before ownership moves to the group, so it may be used only while
    // the group keeps the member. The priority is set before Add, because joining already picks
    // the current member.
    void Join(float priority) {
        auto member = std::make_unique<StatUpgradeFakeEntry>();
        member->priority = priority;
        members.push_back(member.get());
        group.Add(std::move(member));
    }
};

TEST_F(AutoStatUpgradeGroupTests,
       TheBestGainIsBoughtTiesGoToTheFirstAndPrioritiesRefreshAfterACompletedUpgrade) {
    Join(2);
    Join(5);
    Join(5);
    EXPECT_EQ(group.Current(), members[1]);
    for (StatUpgradeFakeEntry* m : members) EXPECT_EQ(m->priorityUpdates, 1) << "at joining";
    // A changed priority does not move the choice by itself. The upgrade below still buys
    // members[1] with 5, and only the refresh after it makes members[2] with 9 the current one.
    members[2]->priority = 9;
    group.Upgrade({}).Forget();
    world.Frames(1);
    EXPECT_EQ(members[1]->upgrades, 1);
    for (StatUpgradeFakeEntry* m : members) EXPECT_EQ(m->priorityUpdates, 2);
    EXPECT_EQ(group.Current(), members[2]);
    // A cancelled upgrade leaves the priorities as they were.
    members[2]->hold = true;
    // The held upgrade is cancelled while it waits, so it does not complete and the counts stay at
    // 2.
    engine::CancellationTokenSource cancel;
    group.Upgrade(cancel.Token()).Forget();
    cancel.Cancel();
    world.Frames(1);
    for (StatUpgradeFakeEntry* m : members) EXPECT_EQ(m->priorityUpdates, 2);
}

TEST_F(AutoStatUpgradeGroupTests, AMemberThatShouldStopLeavesAfterItsUpgradeAndAnEmptyGroupStops) {
    Join(0);
    // With a limit of 1 the member stays through the first checks and leaves once its single
    // upgrade is done. Its pointer is not followed after that.
    members[0]->stopAfter = 1;
    EXPECT_EQ(group.Current(), members[0]) << "all priorities 0: the first member stays current";
    EXPECT_FALSE(group.ShouldStop());
    group.Upgrade({}).Forget();
    world.Frames(1);
    EXPECT_EQ(group.Count(), 0u);
    EXPECT_EQ(group.Current(), nullptr);
    EXPECT_TRUE(group.ShouldStop());
}

// Prices set per booster; a booster without one is at its last level.
class AutoStatUpgradePrices final : public IdleProgressionController {
public:
    // The pointer leads into the map, so it holds as long as the entry does; setting the same
    // booster again overwrites the price behind it.
    const PriceData* GetNextPrice(const BoosterEffectData* booster) const override {
        const auto found = prices.find(booster);
        return found == prices.end() ? nullptr : &found->second;
    }
    // Keyed by the booster's address, so the booster has to outlive these prices.
    void Set(const BoosterEffectData& booster, std::uint32_t count) {
        prices[&booster] = PriceData({PriceData::PriceElement(experience, count)});
    }
    std::map<const BoosterEffectData*, PriceData> prices;
    ExperienceResource experience;
};

TEST(AutoStatUpgradeHealthTests, HealthIsBoughtWhileItCostsLessThanAFifthOfTheDamagePrice) {
    ParamModificatorBoosterData health, damage, multiplier;
    IdleParamsConfig params;
    // The group finds the health and damage boosters through these two stats, while the multiplier
    // has a field of its own.
    params.Stats.resize(2);
    params.Stats[0].Type = ParamType::MaxHealth;
    params.Stats[0].PlayerBooster = &health;
    params.Stats[1].Type = ParamType::Damage;
    params.Stats[1].PlayerBooster = &damage;
    params.DamageMultiplier = &multiplier;
    AutoPlayConfig config;
    struct Row {
        std::optional<std::uint32_t> health, damage, multiplier;
        bool expected;
    };
    // The multiplier counts only when damage has no price: in the first row its price of 1 would
    // otherwise forbid buying at 19. With damage maxed, 60 / 5 = 12 allows 10 but not 12. A maxed
    // health is refused whatever the others cost.
    const Row rows[] = {
        {19, 100, 1, true},   // 100 / 5 = 20 > 19
        {20, 100, 1, false},  // strict
        {std::nullopt, 100, 100, false},
        {10, std::nullopt, 60, true},  // damage maxed: the multiplier's price decides
        {12, std::nullopt, 60, false},
        {500, std::nullopt, std::nullopt, true},  // both maxed: always
    };
    for (const Row& row : rows) {
        AutoStatUpgradePrices prices;
        // An empty optional sets no price, which the group sees as a booster at its last level.
        if (row.health) prices.Set(health, *row.health);
        if (row.damage) prices.Set(damage, *row.damage);
        if (row.multiplier) prices.Set(multiplier, *row.multiplier);
        HealthUpgraderGroup group;
        group.Init(prices, params, config);
        EXPECT_EQ(group.ShouldUpgrade(), row.expected)
            << "health " << row.health.value_or(0) << ", damage " << row.damage.value_or(0) << ", multiplier "
            << row.multiplier.value_or(0);
    }
}

}  // namespace
