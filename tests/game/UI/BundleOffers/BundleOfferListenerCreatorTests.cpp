/*
 * Drives the listener creator of adaptive hub offers by hand and checks when it makes, updates and
 * drops listeners. Add puts offers into the config, Creator joins that config with a lazily built
 * offers module, and LoggingFactory hands the creator listeners that report to a shared
 * ListenerLog. A test marks a live listener as ready, lets the module show its offer, moves the
 * fake clock and ticks the creator again.
 */
#include "game/UI/BundleOffers/BaseBundleOfferListenerCreator.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/UiWindowShowType.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/IdleMonetization/BundleOffers/DefaultBundleOffer.h"
#include "game/UI/BundleOffers/BundleOfferListener.h"
#include "game/UI/BundleOffers/BundleOfferListenerFactory.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Data/Support/RecordsInCode.h"

namespace game {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// Every lock counts as open, so no lock keeps an offer from the tests.
class OpenLocks final : public ILocksResolver {
public:
    bool IsUnlocked(const Lock*) override { return true; }
};

// An adaptive offer of the hub, and one that extends no offer interface of its own.
class HubAdaptiveOffer : public AdaptiveBundleOfferBase, public IMetaBundleOffer {
public:
    static constexpr std::string_view TypeName = "Tests.HubAdaptiveOffer";
    UiWindowShowType Placement() const override { return UiWindowShowType::Anywhere; }
};
class BareAdaptiveOffer : public AdaptiveBundleOfferBase {
public:
    static constexpr std::string_view TypeName = "Tests.BareAdaptiveOffer";
    UiWindowShowType Placement() const override { return UiWindowShowType::Anywhere; }
};

// A listener that the test drives: its updates and disposal are counted per offer.
struct ListenerLog {
    std::map<std::string, int> updates;
    std::map<std::string, int> disposed;
    std::map<std::string, BundleOfferListener<AdaptiveBundleOfferBase>*> live;
};

class LoggedListener final : public BundleOfferListener<AdaptiveBundleOfferBase> {
public:
    LoggedListener(const AdaptiveBundleOfferBase& bundle, std::function<void()> onReady, ListenerLog& log)
        : BundleOfferListener(bundle, std::move(onReady)), _log(log) {
        // The raw pointer lets a test reach the listener that the creator owns; Dispose takes it
        // out again, so live.at throws for a dropped listener instead of handing out a stale
        // pointer.
        _log.live[bundle.Id()] = this;
    }
    void Update() override { ++_log.updates[Bundle().Id()]; }
    void Dispose() override {
        ++_log.disposed[Bundle().Id()];
        _log.live.erase(Bundle().Id());
    }

private:
    ListenerLog& _log;
};

class LoggingFactory final : public BundleOfferListenerFactory {
public:
    LoggingFactory(engine::Container& resolver, ListenerLog& log)
        : BundleOfferListenerFactory(resolver), _log(log) {}
    std::unique_ptr<IBundleOfferListener> Create(const AdaptiveBundleOfferBase& bundle,
                                                 std::function<void()> onReady) override {
        return std::make_unique<LoggedListener>(bundle, std::move(onReady), _log);
    }

private:
    ListenerLog& _log;
};

// Offers made in code over the game's root; the listener creator of the hub's adaptive offers, ticked by
// the test with a ready store.
class BundleOfferListenerCreatorTests : public ::testing::Test {
protected:
    // Offers show for 600 seconds and adaptive ones cool down for 3600, the numbers behind the
    // clock steps in the tests below. A lower priority value comes first.
    template <class T>
    const T& Add(std::string id, std::int32_t priority) {
        T offer;
        offer._bundlePriority = priority;
        offer._displayTimeInSeconds = SerializedTime(600);
        // The condition drops this assignment at compile time for offers that aren't adaptive, so
        // such a type needs no _cooldown member.
        if constexpr (std::is_base_of_v<AdaptiveBundleOfferBase, T>) offer._cooldown = SerializedTime(3600);
        offer.reward = ResourceRewardData(
            context.Root().Resolve<IDefinitionsProvider>().Get<GameResourceBase>("Crystals_Res"), 10);
        const T& added = records.Add(std::move(offer), id);
        config._bundleOffers.emplace_back(static_cast<const BundleOfferBase*>(&added));
        return added;
    }
    // Builds the module on the first call and returns the same one afterwards. The config is
    // registered at that moment, so a test that shows offers sets them and the cap before its
    // first Creator call. The creator is given the fixture's config directly, so an offer added
    // later still reaches a new creator.
    BundleOffersModule& Module() {
        if (!module) {
            records.Add(config);
            module = std::make_unique<BundleOffersModule>(state, clock, locks, records.Provider(),
                                                          context.Root().Resolve<RewardsApplier>(), nullptr);
        }
        return *module;
    }
    BaseBundleOfferListenerCreator<IMetaBundleOffer> Creator(StoreService* store) {
        return BaseBundleOfferListenerCreator<IMetaBundleOffer>(Module(), config, factory, store);
    }
    StoreService* Store() { return &context.Root().Resolve<StoreService>(); }
    std::vector<std::string> Listed() {
        std::vector<std::string> ids;
        for (const BundleOfferBase* offer : Module().GetActiveBundleOffers(false)) ids.push_back(offer->Id());
        return ids;
    }

    // The order matters: members die last to first, so the factory goes before its log, and the
    // module before its clock, locks, state and records. A creator is a local of the test and goes
    // before them all.
    root_test_support::MetaRootContext context;
    economy_test::RecordsInCode records;
    GlobalBundleOffersConfig config;
    std::unique_ptr<engine::Container> states = [] {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(std::make_unique<BundleOffersState>());
        return builder.Build();
    }();
    LazyState<BundleOffersState> state{*states};
    OpenLocks locks;
    meta_test_support::FakeTimeProvider clock{DateTime(2024, 5, 8, 10, 0, 0, engine::DateTimeKind::Utc)};
    std::unique_ptr<BundleOffersModule> module;
    ListenerLog log;
    LoggingFactory factory{context.Root(), log};
};

// The plain offer is left out although its priority 0 would put it first, and the rest come as 1
// then 5, not in the order added.
TEST_F(BundleOfferListenerCreatorTests, TakesTheHubsAdaptiveOffersByPriorityAndRefusesOneNoCreatorCanTake) {
    Add<HubAdaptiveOffer>("Late", 5);
    Add<DefaultBundleOffer>("Plain", 0);
    Add<HubAdaptiveOffer>("Early", 1);
    {
        auto creator = Creator(Store());
        std::vector<std::string> ids;
        for (const AdaptiveBundleOfferBase* offer : creator.Bundles()) ids.push_back(offer->Id());
        EXPECT_EQ(ids, (std::vector<std::string>{"Early", "Late"}));
        EXPECT_TRUE(creator.HasListener("Early")) << "a listener from the start, cooldown never run";
    }
    Add<BareAdaptiveOffer>("Bare", 2);
    try {
        auto creator = Creator(Store());
        FAIL() << "no error";
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_NE(std::string(error.what())
                      .find("doesn't implement any suitable interface that would extend "
                            "IBundleOffer"),
                  std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("BareAdaptiveOffer"), std::string::npos) << error.what();
    }
}

TEST_F(BundleOfferListenerCreatorTests, AReadyListenerLetsItsOfferShowAndTheShowingDropsIt) {
    Add<HubAdaptiveOffer>("First", 0);
    config._maxAdaptiveOffersCount = 2;
    auto creator = Creator(Store());
    EXPECT_TRUE(Listed().empty()) << "not ready yet";
    creator.TickListeners();
    EXPECT_EQ(log.updates["First"], 1);

    log.live.at("First")->MarkAsReadyToShow();
    // A second mark has to be harmless: the offer is still listed once.
    log.live.at("First")->MarkAsReadyToShow();
    EXPECT_EQ(Listed(), std::vector<std::string>{"First"});

    // The listener is dropped during this call, as no tick lies between it and the check.
    Module().MarkBundleOfferSeen(*Module().GetActiveBundleOffers(false).front());
    EXPECT_FALSE(creator.HasListener("First")) << "shown: its listener is dropped";
    EXPECT_EQ(log.disposed["First"], 1);
    // With the showing at minute 0 and a cooldown of 60 minutes, minute 30 is too early and minute
    // 61 is enough. Had the cooldown started at the end of the 10-minute display it would last
    // until minute 70, so minute 61 tells the two apart.
    clock.Now = clock.Now + TimeSpan::FromMinutes(30);
    creator.TickListeners();
    EXPECT_FALSE(creator.HasListener("First")) << "the cooldown runs from its start";
    clock.Now = clock.Now + TimeSpan::FromMinutes(31);
    creator.TickListeners();
    EXPECT_TRUE(creator.HasListener("First")) << "after its cooldown it is watched again";
}

TEST_F(BundleOfferListenerCreatorTests, AtTheCapEveryListenerGoesAndNoneComesBackUntilAnAdaptiveOfferEnds) {
    Add<HubAdaptiveOffer>("A", 0);
    Add<HubAdaptiveOffer>("B", 1);
    config._maxAdaptiveOffersCount = 1;
    auto creator = Creator(Store());
    ASSERT_EQ(creator.ListenerCount(), 2u);
    log.live.at("A")->MarkAsReadyToShow();
    // Showing A fills the cap of one, so B's listener is dropped as well though B was never ready.
    Module().MarkBundleOfferSeen(*Module().GetActiveBundleOffers(false).front());
    EXPECT_EQ(creator.ListenerCount(), 0u) << "one adaptive offer runs: the cap is reached";
    EXPECT_EQ(log.disposed["B"], 1);
    creator.TickListeners();
    EXPECT_EQ(creator.ListenerCount(), 0u);

    // Minute 11 is past A's 10-minute display but well inside its 60-minute cooldown, so B may be
    // watched again and A may not. The module ticks first to end A's showing; the creator's tick
    // then finds the slot free.
    clock.Now = clock.Now + TimeSpan::FromMinutes(11);
    Module().Tick();
    creator.TickListeners();
    EXPECT_TRUE(creator.HasListener("B")) << "its display time over, the cap frees";
    EXPECT_FALSE(creator.HasListener("A")) << "still cooling down";
}

TEST_F(BundleOfferListenerCreatorTests, WithoutAReadyStoreTheCreatorIdles) {
    Add<HubAdaptiveOffer>("A", 0);
    config._maxAdaptiveOffersCount = 2;
    // A null store doesn't stop the creator from making A's listener, as the one disposal below
    // shows; it stops the updates. The lookup in updates inserts a zero when A has no entry.
    auto creator = Creator(nullptr);
    creator.TickListeners();
    EXPECT_EQ(log.updates["A"], 0);
    creator.DisposeListeners();
    EXPECT_EQ(log.disposed["A"], 1);
    EXPECT_EQ(creator.ListenerCount(), 0u);
}

TEST_F(BundleOfferListenerCreatorTests, TheShippedFactoryMakesNoListener) {
    BundleOfferListenerFactory shipped(context.Root());
    const auto& offer = Add<HubAdaptiveOffer>("A", 0);
    EXPECT_THROW(shipped.Create(offer, {}), engine::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace game
