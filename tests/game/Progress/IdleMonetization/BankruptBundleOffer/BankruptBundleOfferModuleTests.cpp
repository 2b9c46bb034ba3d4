/*
 * Drives the bankrupt offer chain through its life: a coins shortfall makes the current link
 * startable, opening it starts its window, and buying it or letting it run out decides which link
 * comes next. The fixture builds the module on a hand-set clock, a state held in memory and three
 * links made in code, while wallet, rewards and golden upgrade come from the game's root. Tests
 * call Shortfall() first, then open or buy the link, then move the clock. The last test checks the
 * rounding of amounts alone.
 */
#include "game/Progress/IdleMonetization/BankruptBundleOffer/BankruptBundleOfferModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/GoldenUpgrade/Core/GoldenUpgradeModule.h"
#include "game/Progress/IdleMonetization/BankruptBundleOffer/IGoldRushSweepPreview.h"
#include "game/Progress/IdleMonetization/BundleOffers/BankruptBundleOffer.h"
#include "game/Progress/LevelPassStatistic/ChapterPassModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Data/Support/RecordsInCode.h"

namespace game {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// Every lock, null included, counts as open, so no lock can hold a link back.
class OpenLocks final : public ILocksResolver {
public:
    bool IsUnlocked(const Lock*) override { return true; }
};

// The gold rush sweep grants `coins` coins.
class FakeSweepPreview final : public IGoldRushSweepPreview {
public:
    std::vector<ResourceData> GetGoldRushAutoRewardsPreview() override {
        return {ResourceData(coinsResource, coins)};
    }
    const GameResourceBase* coinsResource = nullptr;
    // Not a multiple of the rounding step of 200, so a grant that skipped the rounding would show.
    std::int64_t coins = 1234;
};

// A chain of three links (lifetime 2 hours, cooldown 6 hours, multiplier 1, 2, 3) over the game's root:
// its wallet, golden upgrade and chapters. The player starts with no coins, so a golden stat lacks them.
class BankruptBundleOfferModuleTests : public ::testing::Test {
protected:
    BankruptBundleOfferModuleTests() {
        preview.coinsResource = &Definitions().Get<GameResourceBase>("Coins_Res");
        // The module looks definitions up in records.Provider(), not in the root, so the coins are
        // put there under the same id the wallet uses.
        records.Add(Definitions().Get<CoinsResource>(), "Coins_Res");
        for (int n = 1; n <= 3; ++n) {
            BankruptBundleOffer link;
            link._indexInChain = n;
            // Every tier gets the same settings, so the results don't depend on the tier the
            // player is in; only the multiplier differs, by link.
            for (PartTier tier : engine::EnumValues<PartTier>())
                link._settings.push_back(
                    {tier, SerializedTime(7200), SerializedTime(21600), static_cast<float>(n)});
            links.push_back(&records.Add(link, "Bankrupt_" + std::to_string(n)));
        }
        Wallet().TrySpend("Coins_Res", Wallet().Count("Coins_Res"), "test", true);
        module = std::make_unique<BankruptBundleOfferModule>(
            state, clock, locks, context.Root().Resolve<RewardsApplier>(), records.Provider(),
            &context.Root().Resolve<GoldenUpgradeModule>(), &context.Root().Resolve<ChapterPassModule>(),
            &preview, nullptr, nullptr);
    }
    IDefinitionsProvider& Definitions() { return context.Root().Resolve<IDefinitionsProvider>(); }
    GameResourcesModule& Wallet() { return context.Root().Resolve<GameResourcesModule>(); }
    // Coins went down and a golden stat lacks them: the player spent every coin.
    void Shortfall() {
        // A purchase fills the wallet, so it is emptied again here; otherwise the player might
        // afford the golden stat and nothing would start. The event is then handed to the module
        // directly, with a negative change and a count of zero.
        Wallet().TrySpend("Coins_Res", Wallet().Count("Coins_Res"), "test", true);
        module->OnResourceChanged({preview.coinsResource, -10, 0});
    }
    void Later(TimeSpan span) { clock.Now = clock.Now + span; }
    ChainBundleOfferState StateOf(int n) { return module->GetState(*links[static_cast<std::size_t>(n - 1)]); }
    const BankruptBundleOffer& Link(int n) { return *links[static_cast<std::size_t>(n - 1)]; }
    // The link's window opens and it is bought: the coins granted.
    std::int64_t OpenAndBuy(int n) {
        module->MarkBundleOfferSeen(Link(n));
        const ShopPurchaseResult result = module->Handle(Link(n));
        EXPECT_TRUE(result.Success);
        EXPECT_EQ(result.Rewards.size(), 1u);
        // The EXPECT above does not stop the test, so an empty list must not reach front().
        return result.Rewards.empty() ? 0 : result.Rewards.front().SingleReward.count;
    }

    root_test_support::MetaRootContext context;
    economy_test::RecordsInCode records;
    std::vector<const BankruptBundleOffer*> links;
    std::unique_ptr<engine::Container> states = [] {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(std::make_unique<BankruptBundleOfferModuleState>());
        return builder.Build();
    }();
    LazyState<BankruptBundleOfferModuleState> state{*states};
    OpenLocks locks;
    FakeSweepPreview preview;
    meta_test_support::FakeTimeProvider clock{DateTime(2024, 5, 8, 10, 0, 0, engine::DateTimeKind::Utc)};
    // Declared last, so it is destroyed before the state, clock and locks it was built from.
    std::unique_ptr<BankruptBundleOfferModule> module;
};

TEST_F(BankruptBundleOfferModuleTests, ACoinsShortfallStartsTheCurrentLinkWhichPopsUpOnce) {
    ASSERT_TRUE(module->TriggerActivated()) << "the fixture's player lacks coins for a golden stat";
    module->OnResourceChanged({preview.coinsResource, +10, 10});
    EXPECT_EQ(StateOf(1), ChainBundleOfferState::NotShown) << "coins going up start nothing";
    Shortfall();
    EXPECT_EQ(StateOf(1), ChainBundleOfferState::CanStart);
    EXPECT_TRUE(module->HasBundleOffersToShow());
    module->MarkBundleOfferSeen(Link(1));
    EXPECT_EQ(StateOf(1), ChainBundleOfferState::Active);
    EXPECT_FALSE(module->HasBundleOffersToShow()) << "seen: no second pop-up";
    EXPECT_EQ(module->GetActiveBundleOffers(true).size(), 1u) << "its button stays while it runs";
    EXPECT_FALSE(module->CanShow(Link(1), true));
    TimeSpan left;
    ASSERT_TRUE(module->TryGetTimeLeft(Link(1), left));
    EXPECT_EQ(left, TimeSpan::FromHours(2));

    // The link was seen at 10:00. A shortfall at 10:59 brings no pop-up, one at 11:01 does, and
    // the window that ends at 12:00 is still open then.
    Later(TimeSpan::FromMinutes(59));
    Shortfall();
    EXPECT_FALSE(module->HasBundleOffersToShow()) << "seen 59 minutes ago";
    Later(TimeSpan::FromMinutes(2));
    Shortfall();
    EXPECT_TRUE(module->HasBundleOffersToShow()) << "61 minutes: again, right after the shortfall";
    EXPECT_FALSE(module->HiddenOrOnCooldown());
    Later(TimeSpan::FromSeconds(2));
    EXPECT_FALSE(module->HasBundleOffersToShow()) << "only within the second after it";
}

TEST_F(BankruptBundleOfferModuleTests, BuyingEachLinkMovesTheChainOnAndBackToTheFirstAfterTheLast) {
    // With a step of 200 for thousands, 1234 becomes 1400, 2468 becomes 2600 and 3702 becomes
    // 3800.
    const std::int64_t granted[] = {1400, 2600, 3800};  // 1234 x 1, x 2, x 3, rounded up
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(module->Actual(), &Link(n));
        Shortfall();
        ASSERT_EQ(StateOf(n), ChainBundleOfferState::CanStart);
        EXPECT_EQ(OpenAndBuy(n), granted[n - 1]);
        // Shortfall() left the wallet at zero, so its count is exactly this purchase's grant.
        EXPECT_EQ(Wallet().Count("Coins_Res"), granted[n - 1]) << "granted as it was priced, unscaled again";
        EXPECT_EQ(StateOf(n), ChainBundleOfferState::Bought);
    }
    EXPECT_EQ(module->Actual(), &Link(1));
}

TEST_F(BankruptBundleOfferModuleTests, ALinkThatRunsOutSendsTheChainBackAndRestsForTwiceItsLifetime) {
    Shortfall();
    OpenAndBuy(1);
    Shortfall();
    // Link 2 opens at 10:00, the same moment link 1 was bought, so its window ends at 12:00.
    module->MarkBundleOfferSeen(Link(2));
    int removed = 0;
    auto subscription = module->OnBundleRemoved().Subscribe([&](const BundleOfferBase&) { ++removed; });
    // Reaching the two hours exactly is enough to expire; after Tick() the link is skipped and its
    // removal announced.
    Later(TimeSpan::FromHours(2));
    module->Tick();
    EXPECT_EQ(StateOf(2), ChainBundleOfferState::Skipped);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(module->Actual(), &Link(1));
    EXPECT_EQ(module->GetCooldownLeft(Link(2)), TimeSpan::FromHours(2)) << "until 14:00, twice its lifetime";
    // It is 12:00. Link 1 was bought at 10:00 and rests six hours, so this shortfall starts
    // nothing; the one at 16:00 sharp does.
    Shortfall();
    EXPECT_EQ(StateOf(1), ChainBundleOfferState::Bought)
        << "link 1 rests for its cooldown after its purchase";
    Later(TimeSpan::FromHours(4));
    Shortfall();
    EXPECT_EQ(StateOf(1), ChainBundleOfferState::CanStart);
    EXPECT_EQ(StateOf(2), ChainBundleOfferState::NotShown) << "the first link's start resets the chain";
}

TEST_F(BankruptBundleOfferModuleTests, ASavedLinkOutsideTheChainStartsItOver) {
    // Only links 1 to 3 exist, so a saved 7 is not just read as 1 but written back as 1.
    module->State().CurrentIndex = 7;
    EXPECT_EQ(module->Actual(), &Link(1));
    EXPECT_EQ(module->State().CurrentIndex, 1);
    BankruptBundleOfferModuleState fresh;
    fresh.Link(3);
    EXPECT_EQ(fresh.Data.size(), 3u);
}

TEST(BankruptBundleOfferRoundingTests, AmountsRoundUpToAFifthOfTheirPowerOfTen) {
    // Round(value, 20) takes 20 percent of the value's power of ten as its step and rounds away
    // from zero: 8100 has a step of 200 and gives 8200, 99 a step of 2 and gives 100, -101 a step
    // of 20 and gives -120. A result may carry into the next power, as 9950 does.
    const std::pair<double, std::int32_t> cases[] = {{0, 0},       {7, 7},        {12, 12},
                                                     {99, 100},    {101, 120},    {1234, 1400},
                                                     {8100, 8200}, {9950, 10000}, {-101, -120}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(BankruptBundleOfferModule::Round(value, 20), expected) << value;
}

}  // namespace
}  // namespace game
