/*
 * Runs the challenge modes against the real content and checks tickets, ad entries, sweeps,
 * first-clear rewards and locks. The fixture builds the game's root with a recorder and a
 * switchable pass put in, then resolves the modules that share its wallet and statistics. Tests
 * usually set a ticket count, clear the recorder, call the module and compare balances, statistics
 * and recorded events. The expected limits and rewards come from the shipped records, so a change
 * to that content can fail a test although the code is unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/ISubscriber.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Progress/ChallengeModes/AdModesModule.h"
#include "game/Progress/ChallengeModes/ChallengeModeEvents.h"
#include "game/Progress/ChallengeModes/ChallengeModesModule.h"
#include "game/Progress/ChallengeModes/ChallengeStatisticModule.h"
#include "game/Progress/ChallengeModes/IBaseChallengeConfig.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/IModesAutoRewardProvider.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Services/Analytics/Support/RecordingAnalyticsProvider.h"

namespace {

using namespace game;

// The pass starts active, so the sweep tests run with it on.
struct SwitchablePass final : IModesAutoRewardProvider {
    bool Active() const override { return active; }
    bool active = true;
};

// The challenge modes of the shipped content in the game's root, with the analytics recorded and the
// speedy pass switchable.
class ChallengeModesModuleTests : public ::testing::Test {
protected:
    // Before the root, which reaches them while it is built.
    test::RecordingAnalyticsProvider analytics;
    SwitchablePass pass;
    root_test_support::MetaRootContext context{{.extra = [this](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(analytics).As<IAnalyticsProvider>();
        builder.RegisterInstance(pass).As<IModesAutoRewardProvider>();
    }}};
    // Members are initialised in declaration order, so these references must stay below the
    // context that owns the modules.
    ChallengeModesModule& modes = context.Root().Resolve<ChallengeModesModule>();
    ChallengeStatisticModule& statistics = context.Root().Resolve<ChallengeStatisticModule>();
    AdModesModule& ads = context.Root().Resolve<AdModesModule>();
    GameResourcesModule& wallet = context.Root().Resolve<GameResourcesModule>();
    IDefinitionsProvider& definitions = context.Root().Resolve<IDefinitionsProvider>();

    // Dereferences the config unchecked, so the mode must have a record; a campaign mode such as
    // Main has none.
    const GameResourceBase& Ticket(LevelMode mode) { return *modes.GetConfig(mode)->Ticket(); }
    // Empties the wallet's tickets before adding, so the result is the exact count whatever the
    // content starts with. A count of 0 ends after the reset. Both steps go through the wallet,
    // which is why tests that look at events clear the recorder afterwards.
    void SetTickets(LevelMode mode, std::int64_t count) {
        wallet.Reset(Ticket(mode), "test");
        if (count > 0) wallet.Add(Ticket(mode), count, Grade::Common, "test", false);
    }
    std::int64_t Count(std::string_view id) { return wallet.Count(id); }
    // The sources of the wallet's spends and grants recorded since the last call.
    std::vector<std::string> WalletSources(std::string_view event) {
        std::vector<std::string> sources;
        for (const auto& e : analytics.events)
            if (e.name == event) sources.push_back(std::get<std::string>(e.Get("Source")));
        // Drops the events of other names too, so anything else a test wants to inspect must be
        // read before this call.
        analytics.events.clear();
        return sources;
    }
};

TEST_F(ChallengeModesModuleTests, EveryShippedChallengeRecordIsKeyedByItsMode) {
    for (const LevelMode mode :
         {LevelMode::BossRush, LevelMode::GoldRush, LevelMode::LabMode, LevelMode::PetShowcase}) {
        const IBaseChallengeConfig* config = modes.GetConfig(mode);
        ASSERT_NE(config, nullptr) << engine::EnumName(mode);
        EXPECT_EQ(config->LevelMode(), mode);
        EXPECT_NE(config->Ticket(), nullptr);
    }
    // A mode without a record is answered with fallback values rather than an error: null for the
    // config, 0 for the tickets and -1 for the level and wave limits.
    EXPECT_EQ(modes.GetConfig(LevelMode::Main), nullptr);
    EXPECT_EQ(modes.GetTicketsCount(LevelMode::Main), 0);
    EXPECT_EQ(modes.GetChallengeMaxLevel(LevelMode::Main), -1);
    EXPECT_EQ(modes.GetMaxWavePerLvl(LevelMode::Main, 1), -1);
}

TEST_F(ChallengeModesModuleTests, TheDailyRefillBringsTicketsUpToTheLimitAndNeverDown) {
    const std::int32_t limit = modes.GetConfig(LevelMode::BossRush)->TicketLimit();
    // The table below is written for a limit of 3, so the test stops here if the content changes
    // it.
    ASSERT_EQ(limit, 3);
    struct Case {
        std::int64_t before, after;
    };
    // From 0 the refill adds 3 and from 1 it adds 2. At 3 there is nothing to add, and 5 stays 5
    // because tickets above the limit are not taken away.
    for (const Case c : {Case{0, 3}, Case{1, 3}, Case{3, 3}, Case{5, 5}}) {
        SetTickets(LevelMode::BossRush, c.before);
        // Removes what SetTickets recorded, so the search below sees just the events of Reset().
        analytics.events.clear();
        modes.Reset();
        EXPECT_EQ(modes.GetTicketsCount(LevelMode::BossRush), c.after) << "from " << c.before;
        const std::vector<std::string> sources = WalletSources("ResourceReceived");
        const bool refilled = std::find(sources.begin(), sources.end(), "dailyReset") != sources.end();
        // A grant with the source "dailyReset" is expected only when the count rose, so a full
        // wallet must not produce a grant of zero.
        EXPECT_EQ(refilled, c.after > c.before) << "from " << c.before;
    }
}

TEST_F(ChallengeModesModuleTests, AWonRunSpendsItsTicketAndRecordsTheLevel) {
    SetTickets(LevelMode::BossRush, 1);
    std::vector<ChallengeLevelCompleted> completed;
    auto subscription = context.Root().Resolve<engine::ISubscriber<ChallengeLevelCompleted>>().Subscribe(
        [&completed](const ChallengeLevelCompleted& message) { completed.push_back(message); });
    analytics.events.clear();
    // Level 0 asks for the current level; with nothing passed yet that is level 1, as the
    // statistics and the message below confirm.
    EXPECT_TRUE(modes.FinishChallengeRun(LevelMode::BossRush, 0));
    EXPECT_EQ(modes.GetTicketsCount(LevelMode::BossRush), 0);
    EXPECT_EQ(WalletSources("ResourceSpent"), std::vector<std::string>{"challengeBossRush"});
    EXPECT_EQ(statistics.GetChallengeMaxPassedLvl(LevelMode::BossRush), 1);
    EXPECT_TRUE(statistics.CanCollectFirstClearReward(LevelMode::BossRush, 1));
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].ReachedLvl, 1);

    // Without a ticket the win does not count: nothing is spent or recorded.
    statistics.State().Data.clear();
    // The only ticket went with the first win. The statistics were emptied so that a win counted
    // by mistake would show as level 1 instead of being hidden by the earlier record.
    EXPECT_FALSE(modes.FinishChallengeRun(LevelMode::BossRush, 0));
    EXPECT_EQ(statistics.GetChallengeMaxPassedLvl(LevelMode::BossRush), 0);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(ChallengeModesModuleTests, TicketlessAndCampaignModesFinishWithoutSpending) {
    SetTickets(LevelMode::PetShowcase, 1);
    // The pet showcase has a ticket in its record, yet finishing a run leaves the count at 1. The
    // campaign modes below are refused outright.
    EXPECT_TRUE(modes.FinishChallengeRun(LevelMode::PetShowcase, 0));
    EXPECT_EQ(modes.GetTicketsCount(LevelMode::PetShowcase), 1);
    EXPECT_FALSE(modes.FinishChallengeRun(LevelMode::Main, 0));
    EXPECT_FALSE(modes.FinishChallengeRun(LevelMode::Hard, 0));
}

TEST_F(ChallengeModesModuleTests, LevelZeroStartsAtTheBestPassedLevelOrTheFirst) {
    // Starts at -1 so that the 0 expected below must have been written by the call.
    std::int32_t index = -1;
    EXPECT_TRUE(modes.TryGetModeChapterIndex(LevelMode::BossRush, index, 0));
    EXPECT_EQ(index, 0) << "nothing passed is the first chapter, not -1";
    // Levels count from 1 and chapter indexes from 0, so a best level of 1 gives index 0, the same
    // as asking for level 1 directly.
    statistics.CheatOpenLevels(LevelMode::BossRush, 1);
    EXPECT_TRUE(modes.TryGetModeChapterIndex(LevelMode::BossRush, index, 0));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(modes.TryGetModeChapterIndex(LevelMode::BossRush, index, 1));
    EXPECT_EQ(index, 0);
    // A negative level is refused and leaves the index at its last value.
    EXPECT_FALSE(modes.TryGetModeChapterIndex(LevelMode::BossRush, index, -1));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(modes.TryGetModeChapterIndex(LevelMode::Main, index, 1));
}

TEST_F(ChallengeModesModuleTests, ASweepSpendsOneTicketAndGrantsTheLevelsMergedRewards) {
    SetTickets(LevelMode::BossRush, 2);
    // The preview grants nothing; it tells what the sweep below must pay, which is one entry of 5
    // crystals.
    const std::vector<ResourceRewardData> preview = modes.GetAutoRewardsPreview(LevelMode::BossRush, 1);
    ASSERT_EQ(preview.size(), 1u);
    EXPECT_EQ(preview[0].resource->Id(), "Crystals_Res");
    EXPECT_EQ(preview[0].resCount, 5);
    // The balance is compared by difference, so the amount the wallet starts with does not matter.
    const std::int64_t crystals = Count("Crystals_Res");
    int changed = 0;
    auto subscription = modes.ChallengeStateChanged.Subscribe([&changed](LevelMode) { ++changed; });
    // Without this, wallet events from setting the tickets could mix with the sweep's own spends
    // checked below.
    analytics.events.clear();
    std::vector<AppliedRewardData> applied;
    EXPECT_TRUE(modes.CalculateResultAutoRewards(LevelMode::BossRush, applied, 1));
    EXPECT_EQ(modes.GetTicketsCount(LevelMode::BossRush), 1);
    EXPECT_EQ(Count("Crystals_Res"), crystals + 5);
    EXPECT_EQ(applied.size(), 1u);
    EXPECT_EQ(changed, 1);
    std::vector<std::string> events = analytics.EventNames();
    EXPECT_NE(std::find(events.begin(), events.end(), "ModeAutoCompleted"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "challenge_sweep"), events.end());
    for (const auto& e : analytics.events)
        if (e.name == "challenge_sweep") {
            // Two tickets less the one spent leaves 1, so the event has to be filled in after the
            // spend. The search above already proves that the event exists, as this loop would
            // pass without it.
            EXPECT_EQ(std::get<std::int64_t>(e.Get("tickets_left")), 1);
        }
    std::vector<std::string> spent;
    for (const auto& e : analytics.events)
        if (e.name == "ResourceSpent") spent.push_back(std::get<std::string>(e.Get("Source")));
    // A sweep spends under its own source name, unlike the "challengeBossRush" of a won run.
    EXPECT_EQ(spent, std::vector<std::string>{"AutoBossRushGetPrice"});
    EXPECT_EQ(statistics.GetChallengeMaxPassedLvl(LevelMode::BossRush), 0) << "a sweep passes no level";
}

TEST_F(ChallengeModesModuleTests, ASweepWithNothingToGrantOrNoTicketChangesNothing) {
    // Counts over the whole test, so the final check covers all three refused sweeps.
    int changed = 0;
    auto subscription = modes.ChallengeStateChanged.Subscribe([&changed](LevelMode) { ++changed; });
    std::vector<AppliedRewardData> applied;
    SetTickets(LevelMode::BossRush, 1);
    // Level 0 and a level past the last chapter have no rewards: the ticket stays.
    EXPECT_FALSE(modes.CalculateResultAutoRewards(LevelMode::BossRush, applied, 0));
    EXPECT_FALSE(modes.CalculateResultAutoRewards(LevelMode::BossRush, applied, 99));
    EXPECT_EQ(modes.GetTicketsCount(LevelMode::BossRush), 1);
    // Level 1 does have rewards, so the missing ticket is the one reason left for this refusal.
    SetTickets(LevelMode::BossRush, 0);
    EXPECT_FALSE(modes.CalculateResultAutoRewards(LevelMode::BossRush, applied, 1));
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(changed, 0);
}

TEST_F(ChallengeModesModuleTests, FirstClearRewardsPutTheMainResourceFirstAndAreGrantedOnce) {
    std::vector<ResourceRewardData> rewards;
    // Working out the rewards does not need the level to be won; giving them does, as the first
    // attempt below shows.
    ASSERT_TRUE(modes.CalculateFirstClearRewards(LevelMode::BossRush, 1, rewards));
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].resource->Id(), "Crystals_Res") << "the boss rush's main resource leads";
    EXPECT_EQ(rewards[1].resource->Id(), "Coins_Res");
    EXPECT_FALSE(modes.CalculateFirstClearRewards(LevelMode::BossRush, 0, rewards));

    std::vector<AppliedRewardData> applied;
    EXPECT_FALSE(modes.TryGiveFirstClearRewards(LevelMode::BossRush, 1, applied))
        << "the level is not won yet";
    SetTickets(LevelMode::BossRush, 1);
    ASSERT_TRUE(modes.FinishChallengeRun(LevelMode::BossRush, 0));
    // Read after the win, so the difference of 300 belongs to the first-clear grant alone. The
    // second attempt must leave the same total.
    const std::int64_t coins = Count("Coins_Res");
    EXPECT_TRUE(modes.TryGiveFirstClearRewards(LevelMode::BossRush, 1, applied));
    EXPECT_EQ(Count("Coins_Res"), coins + 300);
    EXPECT_TRUE(statistics.FirstClearRewardCollected(LevelMode::BossRush, 1));
    EXPECT_FALSE(modes.TryGiveFirstClearRewards(LevelMode::BossRush, 1, applied));
    EXPECT_EQ(Count("Coins_Res"), coins + 300);
}

TEST_F(ChallengeModesModuleTests, AdEntriesAreCountedPerModeAndClearedDaily) {
    const IBaseChallengeConfig& config = *modes.GetConfig(LevelMode::BossRush);
    ASSERT_EQ(config.AdLimit(), 2);
    SetTickets(LevelMode::BossRush, 1);
    EXPECT_TRUE(modes.CanEnterChallengeAd(config)) << "the tickets are not looked at";
    // The counter is keyed by the name of the mode, and two steps reach the limit of 2.
    ads.IncrementAdCounterValue("BossRush");
    ads.IncrementAdCounterValue("BossRush");
    EXPECT_EQ(modes.GetAdWatchedCount(config), 2);
    EXPECT_FALSE(modes.CanEnterChallengeAd(config));
    // A used-up ad limit does not close the free entry, which still has the one ticket.
    EXPECT_TRUE(modes.CanEnterChallengeFree(config));
    ads.Reset();
    // Reading the counter after the reset is what puts the key back, so this line must stay before
    // the check below.
    EXPECT_EQ(ads.GetAdCounter("BossRush"), 0);
    EXPECT_TRUE(ads.State().AdCount.contains("BossRush")) << "a key read is stored";
}

TEST_F(ChallengeModesModuleTests, TheAttentionMarkFollowsEntriesAndFirstClearRewards) {
    // Closes both ways in for every configured mode, with no tickets and a full ad counter, so
    // that the mark starts off. Each later step then changes one cause and the mark has to follow
    // it.
    for (const auto& [mode, config] : modes.Configs()) {
        SetTickets(mode, 0);
        for (int i = 0; i < config->AdLimit(); ++i) ads.IncrementAdCounterValue(engine::EnumName(mode));
    }
    EXPECT_FALSE(modes.NavigationPoi());
    statistics.SetChallengeMaxPassedLvl(LevelMode::BossRush, 1);
    EXPECT_TRUE(modes.NavigationPoi()) << "a first-clear reward waits";
    // Collecting the reward takes away the only cause, so the mark goes out until the ticket below
    // lights it again.
    statistics.SetChallengeRewardsCollected(LevelMode::BossRush, 1);
    EXPECT_FALSE(modes.NavigationPoi());
    SetTickets(LevelMode::BossRush, 1);
    EXPECT_TRUE(modes.NavigationPoi());
}

TEST_F(ChallengeModesModuleTests, LockedModesCannotBeEnteredAndShowTheirWave) {
    const IBaseChallengeConfig& lab = *modes.GetConfig(LevelMode::LabMode);
    EXPECT_FALSE(modes.ChallengeUnlocked(lab));
    EXPECT_FALSE(modes.CanEnterChallenge(lab));
    // The wave comes from the lock in the shipped record. The boss rush below has no such lock and
    // gives 0.
    EXPECT_EQ(modes.GetWaveFromLock(lab), 30);
    const IBaseChallengeConfig& bossRush = *modes.GetConfig(LevelMode::BossRush);
    EXPECT_TRUE(modes.ChallengeUnlocked(bossRush));
    EXPECT_EQ(modes.GetWaveFromLock(bossRush), 0) << "no wave lock";
}

}  // namespace
