/*
 * Tests a championship module that holds one pass per league and, where configured, a growth fund,
 * with levels opened by waves passed and not by points. Tests set the wave count, call
 * UpdateProgress to carry it into the saved records, and then read, claim or buy through the
 * module's passes and funds. WavesCount is one above the last wave passed, so a level of wave 4
 * needs a count of 5. The fixture owns the configs, containers and states that the modules refer
 * to, and outlives the modules made inside the tests. Config edits are made before Make, which
 * refuses invalid ones by throwing.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Parts/GadgetPartTiersGroup.h"
#include "game/Data/Idle/Parts/GamepadPartTiersGroup.h"
#include "game/Meta/BattlePass/BaseChampionshipPassModule.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "tests/game/Progress/Economy/Rewards/Support/RewardsWallet.h"

namespace game {

namespace championship_tests {

class SetWaves final : public ILevelPassStatistic {
public:
    int WavesCount(LevelMode mode) const override {
        const auto found = waves.find(mode);
        // A mode with no entry counts 1, which means that no wave is passed yet.
        return found == waves.end() ? 1 : found->second;
    }
    std::map<LevelMode, int> waves;
};

// Answers yes to every lock, so locks never influence the results here.
class OpenLocks final : public ILocksResolver {
public:
    bool IsUnlocked(const Lock*) override { return true; }
};

class TestChampionship final : public BaseChampionshipPassModule<MainChampionshipPassModuleState> {
public:
    TestChampionship(LazyState<MainChampionshipPassModuleState>& state, const ChampionshipPassConfig& config,
                     ILevelPassStatistic& statistic, RewardsApplier& rewards, ILocksResolver& locks,
                     LevelMode mode)
        : BaseChampionshipPassModule(state, config, statistic, rewards, nullptr, locks, "TestChampionship"),
          _mode(mode) {}
    // The base asks for the mode through this override; _mode is set after the base constructor
    // has run, so the answer is not available during that constructor.
    LevelMode ModuleLevelMode() const override { return _mode; }

private:
    LevelMode _mode;
};

class ChampionshipPassModuleTests : public ::testing::Test {
protected:
    ChampionshipPassModuleTests() {
        // The order fixes the indexes that tests use to edit a league: leagues[0] is Tier1 and
        // leagues[1] Tier2 of the main championship, leagues[2] is the hard one.
        for (const PartTier tier : {PartTier::Tier1, PartTier::Tier2}) Add(main, League(tier, 0));
        Add(hard, League(PartTier::HardTier1, 0));
        mainFund.Tier = PartTier::Tier1;
        // One step at wave 3 with 100 coins; the hard fund has a tier but no steps.
        mainFund.Steps = {{3, RewardWrapper(*coins, 100)}};
        hardFund.Tier = PartTier::HardTier1;
        main._funds = {&mainFund};
        hard._funds = {&hardFund};
    }

    void Add(ChampionshipPassConfig& championship, MainChampionshipBattlePassConfig league) {
        leagues.push_back(std::move(league));
        // The config keeps a pointer to the stored league. That works because push_back on a deque
        // leaves the addresses of its existing elements valid, which a growing vector would not.
        championship._configs.emplace_back(&leagues.back());
    }

    MainChampionshipBattlePassConfig League(PartTier tier, int firstWave) {
        MainChampionshipBattlePassConfig league;
        league.Tier = tier;
        for (int i = 0; i < 3; ++i) {
            ProgressBattlePassStep step;
            // A first wave of 0 gives waves 2, 4 and 6, and 10 gives 12, 14 and 16. The middle
            // step is the key wave, so wave 4 in the default leagues.
            step._wave = firstWave + 2 * (i + 1);
            step._superReward = i == 1;
            step._free = RewardWrapper(*coins, 10);
            step._battlePass = RewardWrapper(*crystals, 1);
            league.steps.push_back(step);
        }
        return league;
    }

    std::unique_ptr<TestChampionship> Make(const ChampionshipPassConfig& config, LevelMode mode,
                                           MainChampionshipPassModuleState saved = {}) {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(std::make_unique<MainChampionshipPassModuleState>(std::move(saved)));
        // Every module gets its own container and state, and both are kept until the fixture ends.
        // A test can therefore hold several modules at once, and a growing vector moves just the
        // owning pointers, not the objects the modules refer to.
        scopes.push_back(builder.Build());
        states.push_back(std::make_unique<LazyState<MainChampionshipPassModuleState>>(*scopes.back()));
        return std::make_unique<TestChampionship>(*states.back(), config, statistic,
                                                  economy.Scope().Resolve<RewardsApplier>(), locks, mode);
    }

    // Declaration order matters: both resource records are added before economy.Build() makes the
    // wallet, and the constructor body needs them for the rewards.
    rewards_test_support::RewardsWallet economy;
    const CoinsResource* coins = &economy.Scope().Records().Add(CoinsResource{});
    const CrystalsResource* crystals = &economy.Scope().Records().Add(CrystalsResource{});
    GameResourcesModule* wallet = &economy.Build();
    SetWaves statistic;
    OpenLocks locks;
    std::deque<MainChampionshipBattlePassConfig> leagues;
    ChampionshipPassConfig main;
    ChampionshipPassConfig hard;
    MainChampionshipGrowthFundConfig mainFund;
    MainChampionshipGrowthFundConfig hardFund;
    std::vector<std::unique_ptr<engine::Container>> scopes;
    std::vector<std::unique_ptr<LazyState<MainChampionshipPassModuleState>>> states;
};

TEST_F(ChampionshipPassModuleTests, APassPurchaseGoesToTheChampionshipThatHasItsLeague) {
    auto mainModule = Make(main, LevelMode::Main);
    auto hardModule = Make(hard, LevelMode::Hard);
    int changes = 0;
    auto onChange = hardModule->StateChanged().Subscribe([&] { ++changes; });

    MainChampionshipPassShopData tier2;
    tier2.Tier = PartTier::Tier2;
    tier2.BattlePassType = BattlePassType::BattlePass;
    EXPECT_TRUE(mainModule->Handle(tier2).Success);
    EXPECT_TRUE(mainModule->State().Progress.at(PartTier::Tier2).isBattlePassPurchased);
    EXPECT_FALSE(mainModule->State().Progress.at(PartTier::Tier1).isBattlePassPurchased);
    // The hard championship must turn the purchase down without side effects: no change signal and
    // no new Tier2 record. That lets a purchase be offered to one championship after another.
    EXPECT_FALSE(hardModule->Handle(tier2).Success) << "a league it lacks";
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(hardModule->State().Progress.contains(PartTier::Tier2));

    tier2.BattlePassType = BattlePassType::SuperBattlePass;
    EXPECT_FALSE(mainModule->Handle(tier2).Success) << "league passes have no super track to grant";
    tier2.BattlePassType = BattlePassType::Free;
    EXPECT_TRUE(mainModule->Handle(tier2).Success) << "the free track is always owned";
    tier2.BattlePassType = static_cast<BattlePassType>(5);
    EXPECT_THROW(mainModule->Handle(tier2), engine::ArgumentOutOfRangeException);

    // A separate object that shares just its tier with hardFund, so a fund is matched by tier and
    // not by address.
    MainChampionshipGrowthFundConfig fund;
    fund.Tier = PartTier::HardTier1;
    EXPECT_FALSE(mainModule->Handle(fund).Success);
    EXPECT_TRUE(hardModule->Handle(fund).Success);
    EXPECT_TRUE(hardModule->State().Funds.at(PartTier::HardTier1).IsBought);
    EXPECT_FALSE(mainModule->Handle(ByRealShopData{}).Success);
}

TEST_F(ChampionshipPassModuleTests, ALeagueGivenTwiceIsRefusedNamingIt) {
    // This second Tier2 has waves 12 to 16, so it is the repeated tier that is refused; shared
    // waves are allowed, as Tier1 and Tier2 both use 2, 4 and 6.
    Add(main, League(PartTier::Tier2, 10));
    try {
        Make(main, LevelMode::Main);
        ADD_FAILURE() << "accepted";
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_NE(std::string(error.what()).find("_configs"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("Tier2"), std::string::npos) << error.what();
    }
}

TEST_F(ChampionshipPassModuleTests, ProgressOpensTheWavesPassedAndTheBadgeFollowsPassesThenFunds) {
    MainChampionshipPassModuleState saved;
    // Tier7 has a saved record but no league in the config, so it gets no pass while its record
    // stays as it was.
    saved.Progress[PartTier::Tier7].BuyBattlePassWindowShownCount = 4;
    auto module = Make(main, LevelMode::Main, saved);
    ASSERT_EQ(module->Controllers.size(), 2u);
    EXPECT_EQ(module->GetPass(PartTier::Tier7), nullptr);
    EXPECT_EQ(module->State().Progress.at(PartTier::Tier7).BuyBattlePassWindowShownCount, 4)
        << "a league no longer configured keeps its record";

    EXPECT_FALSE(module->PoiActive());
    // The key wave mark needs a record that was closed before. Without this refresh at the default
    // count of 1, wave 4 would be found open when its record is made, and that raises no mark.
    module->UpdateProgress();              // the first refresh makes the level records
    statistic.waves[LevelMode::Main] = 5;  // waves up to 4 passed
    module->UpdateProgress();
    const auto& tier1 = module->State().Progress.at(PartTier::Tier1).progress;
    EXPECT_TRUE(tier1.at(2).isLevelUnlocked);
    EXPECT_TRUE(tier1.at(4).isLevelUnlocked);
    EXPECT_FALSE(tier1.at(6).isLevelUnlocked);
    EXPECT_TRUE(module->State().Progress.at(PartTier::Tier1).KeyWaveJustPassed) << "wave 4 is a key wave";
    EXPECT_TRUE(module->PoiActive());

    int collected = 0;
    auto onCollected = module->RewardsCollected().Subscribe([&] { ++collected; });
    // Both leagues have waves 2 and 4 open, so four claims empty the free tracks and put the badge
    // out. The battle pass rewards do not count, since that track is not bought.
    for (const PartTier tier : {PartTier::Tier1, PartTier::Tier2}) {
        module->GetPass(tier)->Claim(2, BattlePassType::Free);
        module->GetPass(tier)->Claim(4, BattlePassType::Free);
    }
    EXPECT_EQ(collected, 4);
    EXPECT_FALSE(module->PoiActive());

    // Only the fund has something: a bought fund with a passed step.
    module->GetFund(PartTier::Tier1)->SetFundPurchased();
    // Wave 4 is passed and the fund's step lies at wave 3, so buying the fund lights the badge
    // again although the passes have nothing left.
    module->UpdateProgress();
    EXPECT_TRUE(module->PoiActive());
}

TEST_F(ChampionshipPassModuleTests, TheDailyResetRenewsEveryLeaguesPromptAndFund) {
    auto module = Make(main, LevelMode::Main);
    for (auto& [tier, record] : module->State().Progress) {
        record.BuyBattlePassWindowShownCount = 3;
        record.KeyWaveJustPassed = true;
    }
    // Refers to the stored record itself, so the checks after Reset see what the module changed.
    auto& fund = module->State().Funds.at(PartTier::Tier1);
    fund.IsBought = true;
    fund.DailyRewardCollected = true;
    fund.FirstLoginReward = true;
    module->Reset();
    for (const auto& [tier, record] : module->State().Progress) {
        EXPECT_EQ(record.BuyBattlePassWindowShownCount, 0);
        EXPECT_FALSE(record.KeyWaveJustPassed);
    }
    EXPECT_FALSE(fund.DailyRewardCollected);
    EXPECT_EQ(fund.FirstLoginReward, false);
    EXPECT_TRUE(module->GetFund(PartTier::Tier1)->CanCollectDailyReward());
    // Fund steps have no rule for this mode, and the call throws instead of leaving them silently
    // unchanged.
    EXPECT_THROW(module->GetFund(PartTier::Tier1)->UpdateSteps(LevelMode::BossRush),
                 engine::NotImplementedException);
}

TEST_F(ChampionshipPassModuleTests, ALevelOpensWhenTheBestWaveReachesItAndLevelsListHighestFirst) {
    auto module = Make(main, LevelMode::Main);
    ProgressBattlePassController& pass = *module->GetPass(PartTier::Tier1);  // waves 2, 4, 6
    // The count of 4 tests the border: 4 - 1 = 3 opens wave 2, while wave 4 stays closed.
    statistic.waves[LevelMode::Main] = 4;                                    // waves up to 3 passed
    module->UpdateProgress();
    EXPECT_TRUE(pass.IsLevelUnlocked(2, LevelMode::Main));
    EXPECT_FALSE(pass.IsLevelUnlocked(4, LevelMode::Main)) << "WavesCount - 1 is below 4";
    EXPECT_EQ(pass.MinWave(), 2);
    EXPECT_EQ(pass.MaxWave(), 6);
    EXPECT_EQ(pass.GetFirstLockedLevel(), 4);

    // The list runs against the config order, here 6, 4, 2. The last opened level is therefore the
    // open row with the smallest index: 2 when just wave 2 is open, 0 when all are.
    const auto& items = pass.GetActiveSteps();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].first->Level(), 6);
    EXPECT_EQ(items[2].first->Level(), 2);
    EXPECT_EQ(pass.GetIndexOfLastOpenedLevel(items), 2) << "only the lowest is open";
    // 7 - 1 = 6 reaches the highest level exactly.
    statistic.waves[LevelMode::Main] = 7;
    module->UpdateProgress();
    EXPECT_EQ(pass.GetIndexOfLastOpenedLevel(pass.GetActiveSteps()), 0) << "all open";
    EXPECT_EQ(pass.GetFirstLockedLevel(), -1);
    // A lower count closes levels again, so the unlock marks follow the statistic both ways and
    // are not kept from the best state seen.
    statistic.waves[LevelMode::Main] = 1;
    module->UpdateProgress();
    EXPECT_EQ(pass.GetIndexOfLastOpenedLevel(pass.GetActiveSteps()), -1) << "the statistic went down";
    EXPECT_EQ(pass.GetIndexOfLastOpenedLevel({}), -1);
}

TEST_F(ChampionshipPassModuleTests, ClaimsUseThePassIdAsSourceAndInfoRewardsAreNeverClaimable) {
    leagues[0].SetAssetName("MainChampionship_Tier1");
    // Turns the free reward of wave 2 into an entry that cannot be claimed, while its level still
    // opens as usual.
    leagues[0].steps[0]._free.Type = RewardContentsType::Info;
    auto module = Make(main, LevelMode::Main);
    ProgressBattlePassController& pass = *module->GetPass(PartTier::Tier1);
    // 9 waves passed open all three levels, so the refusals below come from the reward type, the
    // track or the level, not from a lock.
    statistic.waves[LevelMode::Main] = 10;
    module->UpdateProgress();
    int updates = 0;
    auto onUpdate = pass.OnStateUpdate().Subscribe([&] { ++updates; });

    EXPECT_FALSE(pass.Claim(2, BattlePassType::Free)) << "an info entry only shows a text";
    EXPECT_FALSE(pass.Claim(2, BattlePassType::BattlePass)) << "not bought";
    EXPECT_FALSE(pass.Claim(9, BattlePassType::Free)) << "no such level";
    EXPECT_FALSE(pass.IsPurchased(BattlePassType::SuperBattlePass));
    EXPECT_EQ(updates, 0);

    const auto claimed = pass.ClaimAll(BattlePassType::Free);
    ASSERT_TRUE(claimed);
    EXPECT_EQ(wallet->Count(*coins), 20) << "waves 4 and 6, not the info entry of wave 2";
    // ClaimAll grants two rewards but sends a single state update.
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(pass.ClaimAll(BattlePassType::Free)) << "nothing left";
    // The last event still belongs to ClaimAll, because the refused call after it granted nothing;
    // its source is the league's asset name.
    EXPECT_EQ(economy.Scope().Analytics().Events.back().parameters.at("Source"), "MainChampionship_Tier1");
    EXPECT_FALSE(pass.HasUnclaimedRewards()) << "the info entry never counts";

    // Until now the crystals did not count as unclaimed. Buying the track makes those of the open
    // levels count at once, without a refresh.
    pass.SetBattlePassPurchased();
    EXPECT_FALSE(pass.IsPurchased(BattlePassType::SuperBattlePass)) << "no super track even when bought";
    EXPECT_TRUE(pass.HasUnclaimedRewards());
    ASSERT_TRUE(pass.Claim(4, BattlePassType::BattlePass));
    EXPECT_EQ(wallet->Count(*crystals), 1);
}

TEST_F(ChampionshipPassModuleTests, OnlyAnUnclaimedLevelBelowTheFirstLockedOneCounts) {
    auto module = Make(main, LevelMode::Main);
    ProgressBattlePassController& pass = *module->GetPass(PartTier::Tier1);
    statistic.waves[LevelMode::Main] = 3;  // wave 2 open
    module->UpdateProgress();
    ASSERT_TRUE(pass.Claim(2, BattlePassType::Free));
    // Set by hand, since a refresh would not leave a gap like this: wave 4 is closed and wave 6
    // open. UpdateProgress must not follow, or it would close wave 6 again and the check would
    // prove nothing. The search has to stop at wave 4.
    module->State().Progress.at(PartTier::Tier1).progress.at(6).isLevelUnlocked = true;  // past the lock
    EXPECT_FALSE(pass.HasUnclaimedRewards());
}

TEST_F(ChampionshipPassModuleTests, AKeyWaveOffersTheBuyWindowOncePerDayAndNotOnTheRefreshThatMadeItsRecord) {
    leagues[0].steps[1]._superReward = true;  // wave 4
    auto module = Make(main, LevelMode::Main);
    ProgressBattlePassController& pass = *module->GetPass(PartTier::Tier1);
    statistic.waves[LevelMode::Main] = 5;
    // The first refresh makes the records and finds wave 4 open already, which is not the step
    // from closed to open that an offer needs.
    module->UpdateProgress();
    EXPECT_FALSE(pass.ShouldShowBuyWindow()) << "found open on a first start: no news";

    MainChampionshipPassModuleState saved;
    // A saved record of wave 4 that is still closed turns the next refresh into a real opening.
    saved.Progress[PartTier::Tier1].progress[4] = {};
    auto later = Make(main, LevelMode::Main, saved);
    ProgressBattlePassController& offered = *later->GetPass(PartTier::Tier1);
    later->UpdateProgress();
    EXPECT_TRUE(offered.ShouldShowBuyWindow());
    // One showing uses up the daily limit, which is 1 by default.
    offered.IncreaseBuyBattlePassWindowShownCount();
    EXPECT_FALSE(offered.ShouldShowBuyWindow());
    // Closing the level by hand lets the refresh open it once more, so the key wave counts as just
    // passed again and the daily limit alone holds the offer back.
    later->State().Progress.at(PartTier::Tier1).progress.at(4).isLevelUnlocked = false;
    later->UpdateProgress();
    EXPECT_FALSE(offered.ShouldShowBuyWindow()) << "one offer a day";
    later->Reset();
    // Reset clears the key wave mark along with the count, so the level has to open anew before an
    // offer can return.
    later->State().Progress.at(PartTier::Tier1).progress.at(4).isLevelUnlocked = false;
    later->UpdateProgress();
    EXPECT_TRUE(offered.ShouldShowBuyWindow()) << "after the daily reset";
    offered.SetBattlePassPurchased();
    EXPECT_FALSE(offered.ShouldShowBuyWindow()) << "bought";
}

TEST_F(ChampionshipPassModuleTests, TheCurrentLeagueIsTheOneWhoseWavesHoldTheCount) {
    ChampionshipPassConfig two;
    MainChampionshipBattlePassConfig low = League(PartTier::Tier1, 0);
    MainChampionshipBattlePassConfig high = League(PartTier::Tier2, 0);
    low.steps = {};
    high.steps = {};
    // Gives the low league waves 1 to 100 and the high one 101 to 200. The steps are copied into
    // the lists, so one local step serves both.
    for (int wave : {1, 100}) {
        ProgressBattlePassStep step;
        step._wave = wave;
        low.steps.push_back(step);
        step._wave = wave + 100;
        high.steps.push_back(step);
    }
    Add(two, low);
    Add(two, high);
    auto module = Make(two, LevelMode::Main);
    // Counts outside all waves go to the nearest end: 0 gives the first league and 250 the last.
    // The index follows the statistic directly, as no UpdateProgress is called here.
    for (const auto& [count, league] :
         std::vector<std::pair<int, int>>{{0, 0}, {50, 0}, {150, 1}, {250, 1}}) {
        statistic.waves[LevelMode::Main] = count;
        EXPECT_EQ(module->CurrentLeagueIndex(), league) << "count " << count;
    }
}

TEST_F(ChampionshipPassModuleTests, StepsOutOfWaveOrderOrWithoutATierAreRefusedNamingTheAsset) {
    leagues[0].SetAssetName("Broken_Tier1");
    // Makes the waves 4, 2, 6, so the order is broken though no wave repeats.
    std::swap(leagues[0].steps[0], leagues[0].steps[1]);
    EXPECT_THROW(
        {
            try {
                Make(main, LevelMode::Main);
            } catch (const engine::InvalidOperationException& error) {
                EXPECT_NE(std::string(error.what()).find("Broken_Tier1"), std::string::npos);
                EXPECT_NE(std::string(error.what()).find("_wave"), std::string::npos) << error.what();
                // The inner catch checks the text and throws again, so that EXPECT_THROW can still
                // check the type and fail if nothing was thrown.
                throw;
            }
        },
        engine::InvalidOperationException);
    std::swap(leagues[0].steps[0], leagues[0].steps[1]);
    // Equal waves are refused like falling ones: the waves must rise strictly.
    leagues[0].steps[1]._wave = leagues[0].steps[0]._wave;
    EXPECT_THROW(Make(main, LevelMode::Main), engine::InvalidOperationException) << "a wave given twice";
    // The earlier fault is undone first, so the missing tier is the one thing wrong in the last
    // case.
    leagues[0].steps[1]._wave = 4;
    leagues[0].Tier.reset();
    EXPECT_THROW(Make(main, LevelMode::Main), engine::InvalidOperationException) << "no Tier";
}

TEST_F(ChampionshipPassModuleTests, ASavedLevelTheLeagueNoLongerHasIsKeptButNotShown) {
    MainChampionshipPassModuleState saved;
    // The record holds wave 99 while the league ends at wave 6. The refresh must neither delete it
    // nor list it as a fourth step.
    saved.Progress[PartTier::Tier1].progress[99] = {true, true, false, false};
    auto module = Make(main, LevelMode::Main, saved);
    module->UpdateProgress();
    ProgressBattlePassController& pass = *module->GetPass(PartTier::Tier1);
    EXPECT_EQ(pass.GetActiveSteps().size(), 3u);
    EXPECT_TRUE(module->State().Progress.at(PartTier::Tier1).progress.contains(99));
    EXPECT_FALSE(pass.Claim(99, BattlePassType::Free));
}

TEST(BattlePassDefinitionsTests, TracksAndGamepadRewardsOfAProgressStep) {
    ProgressBattlePassStep step;
    EXPECT_THROW(step.GetReward(static_cast<BattlePassType>(3)), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(step.GetReward(static_cast<BattlePassType>(-1)), engine::ArgumentOutOfRangeException);
    // Compares addresses: GetReward hands out the step's own reward and not a copy.
    EXPECT_EQ(&step.GetReward(BattlePassType::SuperBattlePass), &step.SuperBattlePass());
    EXPECT_FALSE(step.HasGamepadAsReward()) << "an empty paid reward";
    GamepadPartTiersGroup gamepad;
    // The drop is built from the group's address, and it is the kind of group that decides: the
    // same tier, counts and rarity with a gadget group below give false.
    step._battlePass = RewardWrapper(FixedPartDrop(&gamepad, PartTier::Tier1, 1, 1, RarityType::Common));
    EXPECT_TRUE(step.HasGamepadAsReward());
    GadgetPartTiersGroup other;
    step._battlePass = RewardWrapper(FixedPartDrop(&other, PartTier::Tier1, 1, 1, RarityType::Common));
    EXPECT_FALSE(step.HasGamepadAsReward()) << "a part of another group";
    // The once-a-day offer in the key wave test relies on this default, as that test sets no limit
    // of its own.
    EXPECT_EQ(MainChampionshipBattlePassConfig{}.BuyBattlePassWindowShowCountPerDay, 1);
}

}  // namespace championship_tests
}  // namespace game
