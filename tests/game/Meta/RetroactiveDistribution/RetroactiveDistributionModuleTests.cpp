/*
 * Tests the versioned one-off grants a player receives after an update: cosmetics claimed earlier
 * on the championship pass, and cashback for past purchases while a pet skin delivery runs. Start
 * carries out the steps that the saved CurrentVersion has not reached and moves it to 2; the two
 * step methods can also be called directly, without that gate. The rewards, wallet, shop and
 * cosmetics come from the real meta root, while the waves, the delivery and the league layout are
 * set by the tests. Progress entries must exist before a level can be marked as claimed, so
 * UpdateProgress comes first.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Customization/CosmeticsType.h"
#include "game/Data/Customization/CustomizationResourceData.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Meta/BattlePass/BaseChampionshipPassModule.h"
#include "game/Meta/PetSkinsDelivery/IPetSkinsDeliveryModule.h"
#include "game/Meta/RetroactiveDistribution/RetroactiveDistributionConfig.h"
#include "game/Meta/RetroactiveDistribution/RetroactiveDistributionModule.h"
#include "game/Progress/Customization/CustomizationModule.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/Economy/Shop/ShopModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace game {

namespace retroactive_tests {

// The count is one above the last wave passed: the default of 1 means none passed, and 13 means
// waves up to 12.
class Waves final : public ILevelPassStatistic {
public:
    int WavesCount(LevelMode) const override { return count; }
    int count = 1;
};

// An empty skin name is turned into a null pointer, which tells the module that no delivery is
// running. The pointer refers to the member, so a test can change the name between calls.
class Delivery final : public IPetSkinsDeliveryModule {
public:
    const std::string* CurrentSkin() const override { return skin.empty() ? nullptr : &skin; }
    std::string skin;
};

// A concrete pass over the real base class. It republishes State as public so that tests can set
// claims directly in the saved progress.
class Championship final : public BaseChampionshipPassModule<MainChampionshipPassModuleState> {
public:
    Championship(LazyState<MainChampionshipPassModuleState>& state, const ChampionshipPassConfig& config,
                 ILevelPassStatistic& statistic, RewardsApplier& rewards, ILocksResolver& locks)
        : BaseChampionshipPassModule(state, config, statistic, rewards, nullptr, locks, "TestChampionship") {}
    using BaseChampionshipPassModule::State;
};

// Over the shipped content's rewards, shop and cosmetics: two leagues of three waves whose levels carry
// avatar rewards on both tracks.
class RetroactiveDistributionModuleTests : public ::testing::Test {
protected:
    // Prepares two leagues of three levels, then a small container for the two saved states, and
    // last the championship that reads them. The leagues have to be complete before the
    // championship is given its config.
    RetroactiveDistributionModuleTests() {
        definitions = &root.Resolve<IDefinitionsProvider>();
        avatar =
            dynamic_cast<const CustomizationResourceData*>(&definitions->Get<GameResourceBase>("Avatar_Res"));
        crystals = &definitions->Get<GameResourceBase>("Crystals_Res");
        for (const PartTier tier : {PartTier::Tier1, PartTier::Tier2}) {
            MainChampionshipBattlePassConfig league;
            league.Tier = tier;
            const std::string name(engine::EnumName(tier));
            for (int wave = 1; wave <= 3; ++wave) {
                ProgressBattlePassStep step;
                // Tier1 gets waves 1 to 3 and Tier2 waves 11 to 13. The gap lets a wave count such
                // as 3 leave the whole second league locked.
                step._wave = wave + (tier == PartTier::Tier2 ? 10 : 0);
                // The tier and wave are built into the identifier, for example Avatar_Tier1_Free1,
                // so each level and track grants a cosmetic that can be checked on its own.
                step._free = RewardWrapper(*avatar, "Avatar_" + name + "_Free" + std::to_string(step._wave));
                step._battlePass =
                    RewardWrapper(*avatar, "Avatar_" + name + "_Paid" + std::to_string(step._wave));
                league.steps.push_back(step);
            }
            leagues.push_back(std::move(league));
            // The config keeps a pointer to the stored league. A deque leaves existing elements in
            // place when it grows at the end; a vector could move them and leave the first pointer
            // dangling.
            championshipConfig._configs.emplace_back(&leagues.back());
        }
        // The two records are fresh and live apart from the root's own, so a test starts with no
        // progress and no completed step.
        engine::ContainerBuilder builder;
        builder.RegisterInstance(std::make_unique<MainChampionshipPassModuleState>());
        builder.RegisterInstance(std::make_unique<RetroactiveDistributionState>());
        scope = builder.Build();
        passState = std::make_unique<LazyState<MainChampionshipPassModuleState>>(*scope);
        state = std::make_unique<LazyState<RetroactiveDistributionState>>(*scope);
        championship =
            std::make_unique<Championship>(*passState, championshipConfig, waves,
                                           root.Resolve<RewardsApplier>(), root.Resolve<ILocksResolver>());
    }

    // Several modules can be made over the same saved state, and tests adjust the delivery and the
    // config on the fixture before they call Make or the steps.
    RetroactiveDistributionModule Make() {
        return RetroactiveDistributionModule(*state, *championship, root.Resolve<RewardsApplier>(), &delivery,
                                             root.Resolve<ShopModule>(), config);
    }

    // Marks a level's lines claimed as an earlier build would have.
    void Claimed(PartTier tier, int wave, bool free, bool paid) {
        // Both lookups use at, which throws for a missing tier or wave, so a call before
        // UpdateProgress fails loudly.
        auto& level = championship->State().Progress.at(tier).progress.at(wave);
        level.freeClaimed = free;
        level.battlePassClaimed = paid;
    }

    bool Owns(const std::string& id) {
        return root.Resolve<CustomizationModule>().IsUnlocked(id, CosmeticsType::Avatar);
    }

    root_test_support::MetaRootContext context;
    // Bound to the context declared just above, so these two have to stay in this order.
    engine::Container& root = context.Root();
    IDefinitionsProvider* definitions = nullptr;
    const CustomizationResourceData* avatar = nullptr;
    const GameResourceBase* crystals = nullptr;
    std::deque<MainChampionshipBattlePassConfig> leagues;
    ChampionshipPassConfig championshipConfig;
    RetroactiveDistributionConfig config;
    Waves waves;
    Delivery delivery;
    // The lazy states below refer to this container, and the championship to the lazy states;
    // reverse destruction takes them down in the right order.
    std::unique_ptr<engine::Container> scope;
    std::unique_ptr<LazyState<MainChampionshipPassModuleState>> passState;
    std::unique_ptr<LazyState<RetroactiveDistributionState>> state;
    std::unique_ptr<Championship> championship;
};

TEST_F(RetroactiveDistributionModuleTests, ANewPlayerRunsBothStepsGrantingNothingAndARestartRunsNone) {
    auto& wallet = root.Resolve<GameResourcesModule>();
    const auto crystalsBefore = wallet.Count(*crystals);
    auto module = Make();
    module.Start();
    // Both steps count as done even though they had nothing to grant, so the version still moves
    // to 2 and the record is marked for saving.
    EXPECT_EQ(state->Value().CurrentVersion, 2);
    EXPECT_TRUE(state->Value().IsChanged());
    EXPECT_EQ(wallet.Count(*crystals), crystalsBefore);

    // Sets up a running delivery, a past purchase and a matching group worth 100 crystals. If the
    // cashback step ran again the wallet would grow, so an unchanged count shows that the version
    // holds it back.
    delivery.skin = "DogEpic";
    root.Resolve<ShopModule>().State().purchasesCount["Shop_CrystalsPackSmall"] = 1;
    config.PetSkinsCashbackGroups.push_back(
        {{DefinitionRef<ByRealShopData>("Shop_CrystalsPackSmall", nullptr)}, RewardWrapper(*crystals, 100)});
    module.Start();
    EXPECT_EQ(state->Value().CurrentVersion, 2);
    EXPECT_EQ(wallet.Count(*crystals), crystalsBefore) << "no step runs twice";
}

TEST_F(RetroactiveDistributionModuleTests,
       ClaimedCosmeticsOfOpenLevelsAreGrantedLowestFirstUpToTheFirstLockedLevel) {
    waves.count = 13;  // waves up to 12 passed: Tier1 all open, Tier2 wave 11 and 12
    championship->UpdateProgress();
    Claimed(PartTier::Tier1, 1, true, true);
    // The paid line is claimed and the free line is not, which shows that the two tracks are
    // judged separately on one level.
    Claimed(PartTier::Tier1, 2, false, true);
    Claimed(PartTier::Tier2, 11, true, false);
    // With a count of 13, wave 13 is not passed yet. The claim is set by hand to show that the
    // walk stops at the locked level whatever its claim flag says.
    championship->State().Progress.at(PartTier::Tier2).progress.at(13).freeClaimed = true;  // locked level
    // Buys the paid line for Tier1; without this the two paid avatars below would be held back
    // although they are marked as claimed.
    championship->GetPass(PartTier::Tier1)->SetBattlePassPurchased();

    auto module = Make();
    module.Start();
    EXPECT_TRUE(Owns("Avatar_Tier1_Free1"));
    EXPECT_TRUE(Owns("Avatar_Tier1_Paid1")) << "the bought paid line";
    EXPECT_FALSE(Owns("Avatar_Tier1_Free2")) << "never claimed";
    EXPECT_TRUE(Owns("Avatar_Tier1_Paid2"));
    EXPECT_TRUE(Owns("Avatar_Tier2_Free11"));
    EXPECT_FALSE(Owns("Avatar_Tier2_Free13")) << "a locked level gets nothing";
    EXPECT_EQ(state->Value().CurrentVersion, 2);
}

TEST_F(RetroactiveDistributionModuleTests,
       ThePaidLineCountsOnlyWhenBoughtAndALeagueWithoutOpenLevelsEndsTheWalk) {
    waves.count = 3;  // Tier1 waves 1 and 2 open, Tier2 none
    championship->UpdateProgress();
    Claimed(PartTier::Tier1, 1, true, true);
    auto& tier2 = championship->State().Progress.at(PartTier::Tier2).progress;
    // Forces an inconsistent record: wave 11 is marked open while the count of 3 reaches no
    // further than wave 2. The step refreshes the progress before it walks, so this flag is
    // corrected and the claim grants nothing.
    tier2.at(11).isLevelUnlocked = true;
    tier2.at(11).freeClaimed = true;

    auto module = Make();
    // Calls the step itself, so the version check in Start plays no part in the result.
    module.DistributeCosmeticsFromChampionship();
    EXPECT_TRUE(Owns("Avatar_Tier1_Free1"));
    EXPECT_FALSE(Owns("Avatar_Tier1_Paid1")) << "the paid line was not bought";
    EXPECT_FALSE(Owns("Avatar_Tier2_Free11")) << "the refresh locks it again and the walk ends at Tier2";
}

TEST_F(RetroactiveDistributionModuleTests, ACosmeticOwnedAlreadyPaysTheCompensation) {
    waves.count = 2;
    championship->UpdateProgress();
    Claimed(PartTier::Tier1, 1, true, false);
    // Puts the free avatar into the player's collection beforehand, so granting it again has to
    // take the compensation path.
    root.Resolve<CustomizationModule>().State().UnlockedAvatars.insert("Avatar_Tier1_Free1");
    auto& wallet = root.Resolve<GameResourcesModule>();
    const auto before = wallet.Count(*crystals);
    Make().DistributeCosmeticsFromChampionship();
    // The amount is set by the shipped content, so the test asks for an increase and not for a
    // fixed number.
    EXPECT_GT(wallet.Count(*crystals), before);
}

TEST_F(RetroactiveDistributionModuleTests,
       TheCashbackOfTheFirstBoughtGroupOnlyAndOnlyWhileASkinDeliveryRuns) {
    auto& shop = root.Resolve<ShopModule>();
    auto& wallet = root.Resolve<GameResourcesModule>();
    const GameResourceBase& coins = definitions->Get<GameResourceBase>("Coins_Res");
    // Makes a group with a single product, known at first by its identifier and with no definition
    // attached.
    auto group = [](const char* product, RewardWrapper cashback) {
        return PetSkinsCashback{{DefinitionRef<ByRealShopData>(product, nullptr)}, std::move(cashback)};
    };
    // The three cashbacks differ in resource or amount, so the wallet tells which group paid: 1
    // coin, 7 crystals or 1000 coins.
    config.PetSkinsCashbackGroups = {group("Shop_CrystalsPackMedium", RewardWrapper(coins, 1)),
                                     group("Shop_CrystalsPackSmall", RewardWrapper(*crystals, 7)),
                                     group("Shop_CrystalsPackSmall", RewardWrapper(coins, 1000))};
    // Replaces each identifier-only reference with one bound to the shop definition from the
    // content, so the products can be matched with real purchases.
    for (auto& entry : config.PetSkinsCashbackGroups)
        entry.Products[0] =
            DefinitionRef<ByRealShopData>(&definitions->Get<ByRealShopData>(entry.Products[0].Id()));
    // The small pack matches groups two and three. The first match pays 7 crystals and ends the
    // search, so the coins stay as they were.
    shop.State().purchasesCount["Shop_CrystalsPackSmall"] = 1;

    const auto crystalsBefore = wallet.Count(*crystals);
    const auto coinsBefore = wallet.Count(coins);
    auto module = Make();
    module.GivePetSkinsCashbackForPastPurchases();
    EXPECT_EQ(wallet.Count(*crystals), crystalsBefore) << "no delivery runs";

    delivery.skin = "DogEpic";
    // The earlier call paid nothing and leaves no trace that would block this one, as the version
    // is handled in Start.
    module.GivePetSkinsCashbackForPastPurchases();
    EXPECT_EQ(wallet.Count(*crystals), crystalsBefore + 7);
    EXPECT_EQ(wallet.Count(coins), coinsBefore)
        << "neither the first group (not bought) nor the third (bought too)";
}

TEST_F(RetroactiveDistributionModuleTests, AProductTheShopLacksIsSkippedWithAWarning) {
    delivery.skin = "DogEpic";
    config.PetSkinsCashbackGroups = {PetSkinsCashback{
        {DefinitionRef<ByRealShopData>("NoSuchProduct", nullptr)}, RewardWrapper(*crystals, 7)}};
    auto module = Make();
    module.Start();
    // Start has already run the step once; the direct call repeats the lookup without the version
    // gate, and the unknown product must again be passed over without an exception.
    module.GivePetSkinsCashbackForPastPurchases();
    EXPECT_EQ(state->Value().CurrentVersion, 2);
    // The missing product may be reported as a warning, but it must not show up among the error
    // lines.
    EXPECT_TRUE(context.ErrorLines().empty());
}

}  // namespace retroactive_tests
}  // namespace game
