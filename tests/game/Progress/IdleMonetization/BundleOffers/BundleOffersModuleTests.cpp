/*
 * Follows bundle offers through the module that lists, times, sells and ends them. Opening an
 * offer writes its start time to the saved state, and Tick() removes offers whose time has run
 * out. A purchase through Handle() grants rewards and ends a plain offer at once, while segmented
 * and two-step offers stay until their last step is claimed. The fixture keeps the saved state
 * apart from the module, so Restart() can tell what is saved from what lasts one session. The
 * tests after the fixture's own check overrides and the validation of offer lists.
 */
#include "game/Progress/IdleMonetization/BundleOffers/BundleOffersModule.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/IPublisher.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardEvents.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/IdleMonetization/BundleOffers/BankruptBundleOffer.h"
#include "game/Progress/IdleMonetization/BundleOffers/BundleOffersInstaller.h"
#include "game/Progress/IdleMonetization/BundleOffers/DefaultBundleOffer.h"
#include "game/Progress/IdleMonetization/BundleOffers/GlobalBundleOffersConfig.h"
#include "game/Progress/IdleMonetization/BundleOffers/SegmentedBundleOffer.h"
#include "game/Progress/IdleMonetization/BundleOffers/TwoStepBundleOffer.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Data/Support/RecordsInCode.h"

namespace game {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// Opens the locks the test puts in `open`; no lock is open.
class OfferLocks final : public ILocksResolver {
public:
    // Locks are matched by address, so a test must open the very lock object the stored offer
    // holds; a null lock counts as open.
    bool IsUnlocked(const Lock* lock) override { return !lock || open.contains(lock); }
    std::set<const Lock*> open;
};

// Keeps the events in order; the list belongs to the fixture, so it outlives a Restart() of the
// module.
class ClaimedRewards final : public engine::IPublisher<RewardsClaimedEvent> {
public:
    void Publish(const RewardsClaimedEvent& message) override { events.push_back(message); }
    std::vector<RewardsClaimedEvent> events;
};

// Each call makes a new object, so an offer's show and remove locks can be opened apart. The waves
// condition itself is not evaluated, because OfferLocks looks only at the address.
std::shared_ptr<Lock> WavesLock() {
    return std::make_shared<ByCompletedWavesLock>();
}

// Offers made in code over the game's root (its wallet and reward service); the game clock stands where
// the test puts it. Each test adds its offers, then builds the module once with Module().
class BundleOffersModuleTests : public ::testing::Test {
protected:
    const GameResourceBase& Resource(std::string_view id) {
        return context.Root().Resolve<IDefinitionsProvider>().Get<GameResourceBase>(id);
    }
    std::int64_t Count(std::string_view id) {
        return context.Root().Resolve<GameResourcesModule>().Count(id);
    }
    RewardWrapper Wrapper(std::string_view resource, std::int32_t count) {
        RewardWrapper wrapper;
        wrapper.Type = RewardContentsType::Resource;
        wrapper.Resource = DefinitionRef<GameResourceBase>(Resource(resource));
        wrapper.Count = count;
        return wrapper;
    }
    DefaultBundleOffer Plain(std::int32_t priority, std::int32_t crystals,
                             std::int32_t displaySeconds = 3600) {
        DefaultBundleOffer offer;
        offer._bundlePriority = priority;
        offer._displayTimeInSeconds = SerializedTime(displaySeconds);
        offer.reward = ResourceRewardData(Resource("Crystals_Res"), crystals);
        offer.inAppId = "product";
        return offer;
    }
    // Stores the offer under its id and lists it in the config. The returned reference is the
    // stored record that the config points to, so tests pass that one on, not their local offer.
    template <class T>
    const T& Add(T offer, std::string id) {
        const T& added = records.Add(std::move(offer), id);
        config._bundleOffers.emplace_back(static_cast<const BundleOfferBase*>(&added));
        return added;
    }
    BundleOffersModule& Module() {
        // Built on first use, because the config must hold all offers before it goes into the
        // records the module reads.
        if (!module) {
            records.Add(config);
            module = std::make_unique<BundleOffersModule>(state, clock, locks, records.Provider(),
                                                          context.Root().Resolve<RewardsApplier>(), &claimed);
        }
        return *module;
    }
    // The ids in the module's order. With false it is the list of pop-ups, without offers already
    // seen in this session; with true it also holds those that keep only their button.
    std::vector<std::string> Listed(bool includeShown) {
        std::vector<std::string> ids;
        for (const BundleOfferBase* offer : Module().GetActiveBundleOffers(includeShown))
            ids.push_back(offer->Id());
        return ids;
    }
    // The next start of the game: the record kept, everything of the session gone.
    void Restart() {
        // The old module goes first, so two never work on the same state at once. The config is
        // not added again here, so Module() must have run before the first Restart().
        module.reset();
        module = std::make_unique<BundleOffersModule>(state, clock, locks, records.Provider(),
                                                      context.Root().Resolve<RewardsApplier>(), &claimed);
    }
    void Later(TimeSpan span) { clock.Now = clock.Now + span; }

    root_test_support::MetaRootContext context;
    economy_test::RecordsInCode records;
    GlobalBundleOffersConfig config;
    std::unique_ptr<engine::Container> states = [] {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(std::make_unique<BundleOffersState>());
        return builder.Build();
    }();
    LazyState<BundleOffersState> state{*states};
    OfferLocks locks;
    ClaimedRewards claimed;
    meta_test_support::FakeTimeProvider clock{DateTime(2024, 5, 8, 10, 0, 0, engine::DateTimeKind::Utc)};
    std::unique_ptr<BundleOffersModule> module;
};

TEST_F(BundleOffersModuleTests, AnOfferRunsFromItsFirstOpeningUntilItsTimeIsUpAndThenEndsForGood) {
    const auto& offer = Add(Plain(0, 100, 3600), "Plain");
    int removed = 0;
    auto subscription = Module().OnBundleRemoved().Subscribe([&](const BundleOfferBase&) { ++removed; });
    // Thirty days is far beyond the one-hour display time, which counts from an opening, not from
    // when the offer became available.
    Later(TimeSpan::FromDays(30));
    Module().Tick();
    EXPECT_EQ(Listed(false), std::vector<std::string>{"Plain"}) << "never opened: no start, no expiry";
    TimeSpan left;
    EXPECT_FALSE(Module().TryGetTimeLeft(offer, left));

    Module().MarkBundleOfferSeen(offer);
    EXPECT_EQ(Module().State().currentBundleOffers.at("Plain"), clock.Now);
    EXPECT_TRUE(Module().IsShown("Plain"));
    EXPECT_TRUE(Listed(false).empty()) << "seen in this session: no second pop-up";
    EXPECT_EQ(Listed(true), std::vector<std::string>{"Plain"}) << "its button stays";
    Later(TimeSpan::FromMinutes(59));
    Module().Tick();
    ASSERT_TRUE(Module().TryGetTimeLeft(offer, left));
    EXPECT_EQ(left, TimeSpan::FromMinutes(1));
    EXPECT_EQ(removed, 0);

    // 59 and 2 minutes make 61, past the 60 of the display time, so this Tick() removes the offer
    // and fires the event once.
    Later(TimeSpan::FromMinutes(2));
    Module().Tick();
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(Module().IsRemoved(offer));
    EXPECT_FALSE(Module().IsShown("Plain"));
    EXPECT_TRUE(Module().Offers().empty());
    // The new module knows only the saved state, so the ending must have been written there.
    Restart();
    EXPECT_TRUE(Listed(true).empty()) << "ended for good";
}

TEST_F(BundleOffersModuleTests,
       ARunningOfferOutlivesItsShowConditionButARemoveConditionStopsItUntilItOpensAgain) {
    DefaultBundleOffer gated = Plain(0, 100, 3600);
    gated._showConditions.push_back(WavesLock());
    gated._removeConditions.push_back(WavesLock());
    const auto& offer = Add(gated, "Gated");
    const Lock* show = offer._showConditions.front().get();
    const Lock* remove = offer._removeConditions.front().get();
    EXPECT_TRUE(Listed(true).empty()) << "its show condition is locked";
    locks.open.insert(show);
    Module().MarkBundleOfferSeen(offer);
    // The show condition closes again while the offer runs. The restart clears the seen mark, so
    // the offer even pops up again on the strength of its saved start.
    locks.open.erase(show);
    Restart();
    EXPECT_EQ(Listed(false), std::vector<std::string>{"Gated"}) << "running: shown while time is left";

    Later(TimeSpan::FromMinutes(10));
    locks.open.insert(remove);
    int removed = 0;
    auto subscription = Module().OnBundleRemoved().Subscribe([&](const BundleOfferBase&) { ++removed; });
    Module().Tick();
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(Module().IsShown("Gated")) << "stopped: its start is dropped";
    EXPECT_FALSE(Module().IsRemoved(offer)) << "but it is not ended";
    // Replaces the whole set: the show lock is open again and the remove lock closed.
    locks.open = {show};
    Restart();
    Module().MarkBundleOfferSeen(offer);
    TimeSpan left;
    ASSERT_TRUE(Module().TryGetTimeLeft(offer, left));
    // The second opening is at 10:10 and counts from there; time used before the stop is not taken
    // off, which would leave 50 minutes.
    EXPECT_EQ(left, TimeSpan::FromHours(1)) << "shown again, a full display time";
}

TEST_F(BundleOffersModuleTests, OneOfferOfAGroupShowsAndTheGroupStaysClaimedForTheSession) {
    DefaultBundleOffer first = Plain(5, 100), second = Plain(1, 200);
    first._offerGroup = second._offerGroup = "Starter";
    second._showConditions.push_back(WavesLock());
    // The lower priority offer is added first, so the order of the list does not favour First.
    const auto& low = Add(second, "Second");
    const auto& high = Add(first, "First");
    EXPECT_EQ(Listed(true), std::vector<std::string>{"First"}) << "the lower priority one is locked";
    // Both offers could show now, but First took the group at the first listing and keeps it.
    locks.open.insert(low._showConditions.front().get());
    EXPECT_EQ(Listed(true), std::vector<std::string>{"First"}) << "the group is held";
    // Handle() is called with no opening before it; a purchase does not need one.
    ASSERT_TRUE(Module().Handle(high).Success);
    Module().Tick();
    EXPECT_TRUE(Listed(true).empty()) << "the claim lasts the session, after the holder ended";
    // First stays ended in the saved state, while the group claim lived in the old module, so
    // Second can take the group.
    Restart();
    EXPECT_EQ(Listed(true), std::vector<std::string>{"Second"}) << "a new session frees the group";
}

TEST_F(BundleOffersModuleTests, BuyingAPlainOfferGrantsItsRewardsAsBundleOffersAndEndsIt) {
    const auto& offer = Add(Plain(0, 120), "Plain");
    Module().MarkBundleOfferSeen(offer);
    const std::int64_t before = Count("Crystals_Res");
    const ShopPurchaseResult result = Module().Handle(offer);
    ASSERT_TRUE(result.Success);
    ASSERT_EQ(result.Rewards.size(), 1u);
    EXPECT_EQ(Count("Crystals_Res"), before + 120);
    ASSERT_EQ(claimed.events.size(), 1u);
    EXPECT_EQ(claimed.events[0].source, "BundleOffers");
    EXPECT_TRUE(Module().IsRemoved(offer));
    EXPECT_FALSE(Module().IsShown("Plain"));
}

// A chain link may stand in the same config, but this module does not sell it: Handle() must
// refuse it and neither grant its reward nor end it.
TEST_F(BundleOffersModuleTests, PurchasesOfOtherItemsAndOfChainLinksAreNotTheModules) {
    BankruptBundleOffer link;
    link.reward = ResourceRewardData(Resource("Coins_Res"), 1000);
    const auto& chainLink = Add(link, "Bankrupt_1");
    EXPECT_FALSE(Module().Handle(chainLink).Success);
    EXPECT_TRUE(claimed.events.empty());
    EXPECT_FALSE(Module().IsRemoved(chainLink));
}

// The purchase claims the first segment at once; the others wait for their interval and come
// through ProcessMultiStepBundleOffer.
TEST_F(BundleOffersModuleTests, ASegmentedOfferGrantsASegmentPerIntervalAndAPurchaseWithNothingDueFails) {
    SegmentedBundleOffer segmented;
    segmented.TimeBetweenSegments = SerializedTime(86400);
    // Different amounts show which segments were granted: the total gained goes 10, then 30, then
    // 60.
    for (std::int32_t crystals : {10, 20, 30})
        segmented.BundleSegments.push_back({{Wrapper("Crystals_Res", crystals)}});
    const auto& offer = Add(segmented, "Segmented");
    const std::int64_t before = Count("Crystals_Res");
    ShopPurchaseResult bought = Module().Handle(offer);
    ASSERT_TRUE(bought.Success);
    EXPECT_EQ(Count("Crystals_Res"), before + 10) << "the purchase grants the first segment";
    EXPECT_EQ(Module().State().SegmentedBundleOffers.at("Segmented").SegmentsClaimed, 1);
    EXPECT_EQ(Listed(true), std::vector<std::string>{"Segmented"}) << "bought: its button stays";
    EXPECT_TRUE(Listed(false).empty()) << "nothing to claim: no pop-up";

    const ShopPurchaseResult again = Module().Handle(offer);
    EXPECT_FALSE(again.Success) << "a second charge would buy nothing";
    EXPECT_TRUE(again.Rewards.empty());
    EXPECT_EQ(Count("Crystals_Res"), before + 10);

    // Exactly one day is not enough: the interval must be exceeded, and one more second does it.
    Later(TimeSpan::FromDays(1));
    EXPECT_FALSE(Module().CanClaimBundleSegment(offer)) << "only after more than the interval";
    Later(TimeSpan::FromSeconds(1));
    EXPECT_EQ(Listed(false), std::vector<std::string>{"Segmented"}) << "a claimable segment pops up";
    EXPECT_EQ(Module().ProcessMultiStepBundleOffer(offer).size(), 1u);
    Later(TimeSpan::FromDays(2));
    Module().Tick();
    EXPECT_FALSE(Module().IsRemoved(offer)) << "a bought segmented offer does not expire";
    EXPECT_EQ(Module().ProcessMultiStepBundleOffer(offer).size(), 1u);
    EXPECT_EQ(Count("Crystals_Res"), before + 60);
    EXPECT_TRUE(Module().IsRemoved(offer)) << "the last segment ends it";
    EXPECT_TRUE(Module().ProcessMultiStepBundleOffer(offer).empty());
}

TEST_F(BundleOffersModuleTests, ATwoStepOfferGrantsItsPaidThenItsFreeStepOnce) {
    TwoStepBundleOffer twoStep;
    // The two steps pay in different resources, so the wallet tells which one was granted.
    twoStep.PaidRewards = {Wrapper("Coins_Res", 500)};
    twoStep.FreeRewards = {Wrapper("Crystals_Res", 7)};
    const auto& offer = Add(twoStep, "TwoStep");
    const std::int64_t coins = Count("Coins_Res"), crystals = Count("Crystals_Res");
    ASSERT_TRUE(Module().Handle(offer).Success);
    EXPECT_EQ(Count("Coins_Res"), coins + 500);
    EXPECT_TRUE(Module().IsTwoStepOfferBought(offer));
    // The free step goes through the same method as the segments and ends the offer.
    EXPECT_EQ(Module().ProcessMultiStepBundleOffer(offer).size(), 1u);
    EXPECT_EQ(Count("Crystals_Res"), crystals + 7);
    EXPECT_TRUE(Module().IsRemoved(offer));
    EXPECT_TRUE(Module().ProcessMultiStepBundleOffer(offer).empty()) << "the free step once";
    // Nothing is left to sell; the unchanged counts below prove that neither step is granted
    // again.
    EXPECT_FALSE(Module().Handle(offer).Success) << "an ended offer bought again grants nothing";
    EXPECT_EQ(Count("Crystals_Res"), crystals + 7);
    EXPECT_EQ(Count("Coins_Res"), coins + 500);
}

// On the game's root with the shipped welcome offer, whose own rewards are crystals, coins and tickets.
TEST(BundleOffersOverrideTests, AnOverrideReplacesTheProductAndGrantsOneOfEachItem) {
    root_test_support::MetaRootContext context;
    BundleOffersModule& module = context.Root().Resolve<BundleOffersModule>();
    GameResourcesModule& wallet = context.Root().Resolve<GameResourcesModule>();
    const auto& offer = context.Root().Resolve<IDefinitionsProvider>().Get<BundleOfferBase>("Bundle_Starter");
    BundleOfferOverrideData replacement;
    replacement.InAppId = "other_product";
    replacement.Rewards = {{"Prism_Res", Grade::Common}, {"No_Such_Res", Grade::Common}};
    // The offer keeps its id and record, only its product and rewards are swapped. The product
    // lookup must follow: the new product finds the offer and the old one no longer does.
    module.AddBundleOverride(offer, replacement);
    EXPECT_EQ(module.GetInAppId(offer), "other_product");
    const BundleOfferBase* found = nullptr;
    ASSERT_TRUE(module.TryGetShopData("other_product", found));
    EXPECT_EQ(found, &offer);
    EXPECT_FALSE(module.TryGetShopData("pelicanforge.bundle_starter", found));
    const std::int64_t crystals = wallet.Count("Crystals_Res"), prisms = wallet.Count("Prism_Res");
    ASSERT_TRUE(module.Handle(offer).Success);
    EXPECT_EQ(wallet.Count("Crystals_Res"), crystals) << "the configured rewards are replaced";
    EXPECT_GT(wallet.Count("Prism_Res"), prisms) << "one prism (scaled by the wallet)";
    EXPECT_FALSE(module.State().overrideData.contains("Bundle_Starter")) << "dropped with the offer";
}

// Each broken list fails with the table, the offer and the field named.
TEST(BundleOffersValidationTests, ABrokenOfferListFailsTheStartNamingTableOfferAndField) {
    // The reward names the coins by id with a null definition, which is enough for the validation
    // to count it as a reward. That leaves the duplicate entry as the only fault in its case.
    auto withReward = [](DefaultBundleOffer offer) {
        offer.reward.resource = DefinitionRef<GameResourceBase>(std::string("Coins_Res"), nullptr);
        return offer;
    };
    // build fills the records and the config; expected is the whole message, so the table, offer
    // id and field are compared too.
    struct Case {
        const char* why;
        std::function<void(economy_test::RecordsInCode&, GlobalBundleOffersConfig&)> build;
        const char* expected;
    };
    const Case cases[] = {
        {"one offer twice",
         [&](economy_test::RecordsInCode& records, GlobalBundleOffersConfig& config) {
             const auto& offer = records.Add(withReward(DefaultBundleOffer{}), "Twice");
             config._bundleOffers = {&offer, &offer};
         },
         "IdleMonetization.BundleOffers.GlobalBundleOffersConfig: Twice: _bundleOffers: the offer is listed "
         "twice"},
        {"an offer without any reward",
         [&](economy_test::RecordsInCode& records, GlobalBundleOffersConfig& config) {
             config._bundleOffers = {&records.Add(DefaultBundleOffer{}, "Empty")};
         },
         "IdleMonetization.BundleOffers.GlobalBundleOffersConfig: Empty: reward: the offer has no reward"},
        {"a segmented offer with an empty segment",
         [&](economy_test::RecordsInCode& records, GlobalBundleOffersConfig& config) {
             SegmentedBundleOffer offer;
             // Two segments that hold no rewards; the list itself is not empty, so the check must
             // look inside the segments.
             offer.BundleSegments.resize(2);
             config._bundleOffers = {&records.Add(offer, "Segments")};
         },
         "IdleMonetization.BundleOffers.GlobalBundleOffersConfig: Segments: reward: the offer has no reward"},
        {"a bankrupt link lacking a tier",
         [&](economy_test::RecordsInCode& records, GlobalBundleOffersConfig& config) {
             BankruptBundleOffer link;
             link.reward.resource = DefinitionRef<GameResourceBase>(std::string("Coins_Res"), nullptr);
             // Fills every tier but one, so the message has to name the one left out.
             for (PartTier tier : engine::EnumValues<PartTier>())
                 if (tier != PartTier::HardTier3) link._settings.push_back({tier, {}, {}, 1});
             config._bundleOffers = {&records.Add(link, "Bankrupt_1")};
         },
         "IdleMonetization.BundleOffers.BankruptBundleOffer: Bankrupt_1: _settings: No settings for "
         "tier "
         "'HardTier3'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Fresh records and config for each case, so ids and offers of one cannot reach the next.
        economy_test::RecordsInCode records;
        GlobalBundleOffersConfig config;
        c.build(records, config);
        // Added after build has filled it, as Validate() is given only the records.
        records.Add(config);
        try {
            BundleOffersInstaller::Validate(records.Provider());
            // Reached only if Validate() returns; the failure is not fatal, so the remaining cases
            // still run. An exception of another type is not caught here and fails the test.
            ADD_FAILURE() << "accepted";
        } catch (const engine::InvalidOperationException& error) {
            EXPECT_STREQ(error.what(), c.expected);
        }
    }
}

TEST(BundleOffersValidationTests, TheShippedOffersAreValidAndANewPlayerIsOfferedTheWelcomeOffer) {
    root_test_support::MetaRootContext context;
    BundleOffersModule& offers = context.Root().Resolve<BundleOffersModule>();
    const auto& listed = offers.GetActiveBundleOffers(false);
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.front()->Id(), "Bundle_Starter");
    // Once seen, a plain offer keeps its button in the list that includes shown offers, as the
    // fixture's first test expects; this one leaves that list too.
    offers.MarkBundleOfferSeen(*listed.front());
    EXPECT_TRUE(offers.GetActiveBundleOffers(true).empty()) << "the welcome offer is for the first session";
}

}  // namespace
}  // namespace game
