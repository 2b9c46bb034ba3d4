/*
 * Follows a chain of timed shop offers as the module moves from one step to the next. GetShopData
 * reads the saved step index and start time, stored under the chain's asset name, and moves on
 * when the step's time has run out and the next step's lock is open. It returns the step and
 * reports its start and whether it is new through the two reference arguments. The tests move a
 * fake clock and open locks by pointer between calls. The last test checks the installer's
 * validation of the chain records instead.
 */
#include "game/Progress/IdleMonetization/TimedRealPurchases/TimedRealPurchasesModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/IdleMonetization/Subscriptions/Data/Products/SubscriptionProductBase.h"
#include "game/Progress/IdleMonetization/TimedRealPurchases/TimedRealPurchasesInstaller.h"
#include "game/Progress/IdleMonetization/TimedRealPurchases/TimedRealShopData.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Data/Support/RecordsInCode.h"

namespace game {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// Opens the locks the test names open.
class StepLocks final : public ILocksResolver {
public:
    // A step without a lock counts as open. Locks are compared by address, so two locks of the
    // same class can be opened separately.
    bool IsUnlocked(const Lock* lock) override { return !lock || lock == open || lock == alsoOpen; }
    const Lock* open = nullptr;
    const Lock* alsoOpen = nullptr;
};

// A chain of three products: a day, two days, three days; the second and third steps have locks.
class TimedRealPurchasesModuleTests : public ::testing::Test {
protected:
    TimedRealPurchasesModuleTests() {
        chain.SetAssetName("NoAdsChain");
        const NoAdsSubscriptionProduct* products[] = {&first, &second, &third};
        for (int i = 0; i < 3; ++i) {
            TimedShopDataState step;
            step.ShopData = DefinitionRef<ByRealShopData>(products[i]);
            step.ActiveTime = SerializedTimeSpan(i + 1, 0, 0, 0);
            // The first step keeps a null lock, so the chain can start at once.
            if (i > 0) step.UnlocksAfter = std::make_shared<ByCompletedWavesLock>();
            chain.shopDataStates.push_back(step);
        }
        first.SetAssetName("NoAds_30");
        second.SetAssetName("NoAds_20");
        third.SetAssetName("NoAds_0");
    }
    const Lock* LockOf(int step) const {
        return chain.shopDataStates[static_cast<std::size_t>(step)].UnlocksAfter.get();
    }
    // Moves the clock and nothing else; the chain advances at the next call of Current.
    void Later(double hours) { clock.Now = clock.Now + TimeSpan::FromHours(hours); }
    const TimedShopDataState* Current(DateTime& start, bool& isNew) {
        return module.GetShopData(chain, start, isNew);
    }

    NoAdsSubscriptionProduct first, second, third;
    TimedRealShopData chain;
    // Built in the member's initializer because the LazyState below needs a finished container,
    // and the module in turn needs the state, the clock and the locks.
    std::unique_ptr<engine::Container> states = [] {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(std::make_unique<TimedRealPurchasesState>());
        return builder.Build();
    }();
    LazyState<TimedRealPurchasesState> state{*states};
    StepLocks locks;
    meta_test_support::FakeTimeProvider clock{DateTime(2024, 5, 8, 10, 0, 0, engine::DateTimeKind::Utc)};
    TimedRealPurchasesModule module{state, clock, locks};
};

TEST_F(TimedRealPurchasesModuleTests, TheChainStartsAtItsFirstStepAndSavesIt) {
    DateTime start;
    bool isNew = false;
    const TimedShopDataState* step = Current(start, isNew);
    // The address is compared: the module returns the chain's own element, not a copy.
    ASSERT_EQ(step, &chain.shopDataStates[0]);
    EXPECT_TRUE(isNew);
    EXPECT_EQ(start, clock.Now);
    const auto& saved = module.State().ActivatedPurchases.at("NoAdsChain");
    // Item1 is the step index and Item2 the time the step started.
    EXPECT_EQ(saved.Item1, 0);
    EXPECT_EQ(saved.Item2, clock.Now);
    Later(5);
    EXPECT_EQ(Current(start, isNew), &chain.shopDataStates[0]);
    EXPECT_FALSE(isNew);
    // The first step lasts 24 hours, and 5 have passed since its start.
    EXPECT_EQ(module.TimeLeft(*step, start), TimeSpan::FromHours(19));
}

TEST_F(TimedRealPurchasesModuleTests, ARunOutStepWaitsForItsSuccessorsLockAndHandsOverFromThen) {
    DateTime start;
    bool isNew = false;
    const DateTime began = clock.Now;
    Current(start, isNew);
    Later(30);  // the first day ran out; the second step is locked
    EXPECT_EQ(Current(start, isNew), &chain.shopDataStates[0]);
    EXPECT_FALSE(isNew);
    EXPECT_EQ(start, began) << "the old step with its old start";
    // The step lasts 24 hours and 30 have passed, so it is 6 hours overdue.
    EXPECT_LE(module.TimeLeft(chain.shopDataStates[0], start).Ticks(), 0);
    Later(100);
    // By now 130 hours have passed, more than the 24 and 48 hours of the first two steps together,
    // and both locks are open. The module still hands over to the second step, not the third.
    locks.open = LockOf(1);
    locks.alsoOpen = LockOf(2);
    EXPECT_EQ(Current(start, isNew), &chain.shopDataStates[1]) << "one step per question, none skipped";
    EXPECT_TRUE(isNew);
    EXPECT_EQ(start, clock.Now) << "starts when asked, not when the previous step ended";
}

TEST_F(TimedRealPurchasesModuleTests, TheLastStepStaysAndAShortenedChainKeepsItsLastStep) {
    locks.open = LockOf(1);
    locks.alsoOpen = LockOf(2);
    DateTime start;
    bool isNew = false;
    Current(start, isNew);
    // 25 hours outlast the one-day step and 49 the two-day step. The call in between is needed
    // because the second step's time starts running when it is asked for.
    Later(25);
    Current(start, isNew);
    Later(49);
    EXPECT_EQ(Current(start, isNew), &chain.shopDataStates[2]);
    // Longer than the third step's 72 hours, but there is no step to follow it.
    Later(100);
    // Taken as a copy, so the later comparison would show a start time changed by the call.
    const auto saved = module.State().ActivatedPurchases.at("NoAdsChain");
    EXPECT_EQ(Current(start, isNew), &chain.shopDataStates[2]);
    EXPECT_FALSE(isNew);
    EXPECT_EQ(module.State().ActivatedPurchases.at("NoAdsChain").Item2, saved.Item2) << "nothing saved";
    // Stands for a save made when the chain was longer: index 9 of three steps is read as 2.
    module.State().ActivatedPurchases["NoAdsChain"].Item1 = 9;
    EXPECT_EQ(Current(start, isNew), &chain.shopDataStates[2]) << "an index past the chain is clamped";
}

TEST_F(TimedRealPurchasesModuleTests, ALockedFirstStepGivesNothingAndAnEmptyChainIsAnError) {
    // Neither name in StepLocks is set, so this lock stays closed.
    chain.shopDataStates[0].UnlocksAfter = std::make_shared<ByCompletedWavesLock>();
    DateTime start = clock.Now;
    // Set to true beforehand to show that the call writes false even when it returns no step.
    bool isNew = true;
    EXPECT_EQ(Current(start, isNew), nullptr);
    EXPECT_FALSE(isNew);
    EXPECT_TRUE(module.State().ActivatedPurchases.empty());
    TimedRealShopData empty;
    EXPECT_THROW(module.GetShopData(empty, start, isNew), engine::InvalidOperationException);
}

TEST_F(TimedRealPurchasesModuleTests, ANoAdsChainWithAnotherProductIsRefusedAtStart) {
    economy_test::RecordsInCode records;
    ByRealShopData crystals;
    // A copy of the valid chain, in which the middle product is replaced by a plain ByRealShopData
    // that is not a NoAdsSubscriptionProduct.
    TimedRealShopData mixed = chain;
    mixed.shopDataStates[1].ShopData = DefinitionRef<ByRealShopData>(&crystals);
    crystals.SetAssetName("Shop_CrystalsPackSmall");
    records.Add(mixed, "NoAdsChain");
    try {
        TimedRealPurchasesInstaller::Validate(records.Provider());
        ADD_FAILURE() << "a crystals pack in the no-ads chain was accepted";
    } catch (const engine::InvalidOperationException& error) {
        // The message has to name both the offending product and its chain, so that the bad record
        // can be found.
        const std::string message = error.what();
        EXPECT_NE(message.find("Invalid Shop Data: Shop_CrystalsPackSmall"), std::string::npos) << message;
        EXPECT_NE(message.find("NoAdsChain"), std::string::npos) << message;
    }
    // Fresh records, so the exception can't come from the mixed chain above.
    economy_test::RecordsInCode none;
    TimedRealShopData stepless;
    none.Add(stepless, "EmptyChain");
    EXPECT_THROW(TimedRealPurchasesInstaller::Validate(none.Provider()), engine::InvalidOperationException);
}

}  // namespace
}  // namespace game
