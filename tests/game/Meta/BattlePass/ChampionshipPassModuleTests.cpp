#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Meta/BattlePass/BaseChampionshipPassModule.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "tests/game/Progress/Economy/Rewards/Support/RewardsWallet.h"

namespace game {

namespace championship_tests {

class SetWaves final : public ILevelPassStatistic {
public:
    int WavesCount(LevelMode mode) const override {
        const auto found = waves.find(mode);
        return found == waves.end() ? 1 : found->second;
    }
    std::map<LevelMode, int> waves;
};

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
    LevelMode ModuleLevelMode() const override { return _mode; }

private:
    LevelMode _mode;
};

class ChampionshipPassModuleTests : public ::testing::Test {
protected:
    ChampionshipPassModuleTests() {
        for (const PartTier tier : {PartTier::Tier1, PartTier::Tier2})
            main.PassConfigs.push_back(League(tier, 0));
        hard.PassConfigs.push_back(League(PartTier::HardTier1, 0));
        mainFund.Tier = PartTier::Tier1;
        mainFund.Steps = {{3, RewardWrapper(*coins, 100)}};
        hardFund.Tier = PartTier::HardTier1;
        main.FundConfigs = {&mainFund};
        hard.FundConfigs = {&hardFund};
    }

    MainChampionshipBattlePassConfig League(PartTier tier, int firstWave) {
        MainChampionshipBattlePassConfig league;
        league.Tier = tier;
        for (int i = 0; i < 3; ++i) {
            ProgressBattlePassStep step;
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
        scopes.push_back(builder.Build());
        states.push_back(std::make_unique<LazyState<MainChampionshipPassModuleState>>(*scopes.back()));
        return std::make_unique<TestChampionship>(*states.back(), config, statistic,
                                                  economy.Scope().Resolve<RewardsApplier>(), locks, mode);
    }

    rewards_test_support::RewardsWallet economy;
    const CoinsResource* coins = &economy.Scope().Records().Add(CoinsResource{});
    const CrystalsResource* crystals = &economy.Scope().Records().Add(CrystalsResource{});
    GameResourcesModule* wallet = &economy.Build();
    SetWaves statistic;
    OpenLocks locks;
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
    EXPECT_FALSE(hardModule->Handle(tier2).Success) << "a league it lacks";
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(hardModule->State().Progress.contains(PartTier::Tier2));

    tier2.BattlePassType = BattlePassType::SuperBattlePass;
    EXPECT_TRUE(mainModule->Handle(tier2).Success) << "no such track here: nothing set, still its own item";
    tier2.BattlePassType = static_cast<BattlePassType>(5);
    EXPECT_THROW(mainModule->Handle(tier2), engine::ArgumentOutOfRangeException);

    MainChampionshipGrowthFundConfig fund;
    fund.Tier = PartTier::HardTier1;
    EXPECT_FALSE(mainModule->Handle(fund).Success);
    EXPECT_TRUE(hardModule->Handle(fund).Success);
    EXPECT_TRUE(hardModule->State().Funds.at(PartTier::HardTier1).IsBought);
    EXPECT_FALSE(mainModule->Handle(ByRealShopData{}).Success);
}

TEST_F(ChampionshipPassModuleTests, ALeagueGivenTwiceIsRefusedNamingIt) {
    main.PassConfigs.push_back(League(PartTier::Tier2, 10));
    try {
        Make(main, LevelMode::Main);
        ADD_FAILURE() << "accepted";
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_NE(std::string(error.what()).find("PassConfigs"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("Tier2"), std::string::npos) << error.what();
    }
}

TEST_F(ChampionshipPassModuleTests, ProgressOpensTheWavesPassedAndTheBadgeFollowsPassesThenFunds) {
    MainChampionshipPassModuleState saved;
    saved.Progress[PartTier::Tier7].BuyBattlePassWindowShownCount = 4;
    auto module = Make(main, LevelMode::Main, saved);
    ASSERT_EQ(module->Controllers.size(), 2u);
    EXPECT_EQ(module->GetPass(PartTier::Tier7), nullptr);
    EXPECT_EQ(module->State().Progress.at(PartTier::Tier7).BuyBattlePassWindowShownCount, 4)
        << "a league no longer configured keeps its record";

    EXPECT_FALSE(module->PoiActive());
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
    for (const PartTier tier : {PartTier::Tier1, PartTier::Tier2}) {
        module->GetPass(tier)->Claim(2, BattlePassType::Free);
        module->GetPass(tier)->Claim(4, BattlePassType::Free);
    }
    EXPECT_EQ(collected, 4);
    EXPECT_FALSE(module->PoiActive());

    // Only the fund has something: a bought fund with a passed step.
    module->GetFund(PartTier::Tier1)->SetFundPurchased();
    module->UpdateProgress();
    EXPECT_TRUE(module->PoiActive());
}

TEST_F(ChampionshipPassModuleTests, TheDailyResetRenewsEveryLeaguesPromptAndFund) {
    auto module = Make(main, LevelMode::Main);
    for (auto& [tier, record] : module->State().Progress) {
        record.BuyBattlePassWindowShownCount = 3;
        record.KeyWaveJustPassed = true;
    }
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
    EXPECT_THROW(module->GetFund(PartTier::Tier1)->UpdateSteps(LevelMode::BossRush),
                 engine::NotImplementedException);
}

}  // namespace championship_tests
}  // namespace game
