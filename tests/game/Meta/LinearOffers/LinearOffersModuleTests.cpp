/*
 * Checks the offers module without a scene, on records made in code, with a clock set by hand and
 * locks opened by address. An offer gets its record, with a start time and a progress, when it is
 * first asked for through GetProgress or GetAvailableOffer, and MoveToNextItem relies on that
 * record. A changed mini event reaches the module through the broker and restarts that event's
 * offers. The later tests pin the start-up validation's exact messages and the saved form of the
 * state.
 */
#include "game/Meta/LinearOffers/LinearOffersModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/MessageBroker.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Data/Shop/ByAdShopData.h"
#include "game/Data/Shop/ByInGameShopData.h"
#include "game/Data/Shop/ByRealShopData.h"
#include "game/Data/Shop/FreeShopData.h"
#include "game/Meta/LinearOffers/LinearOfferConfig.h"
#include "game/Meta/LinearOffers/LinearOffersInstaller.h"
#include "game/Meta/MiniEvents/MiniEventConfig.h"
#include "game/Meta/MiniEvents/MiniEventEvents.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Core/App/Meta/Support/PinnedRecordsTest.h"
#include "tests/game/Data/Support/RecordsInCode.h"

namespace game {
namespace {

using engine::DateTime;
using engine::TimeSpan;

class ScheduleLocks final : public ILocksResolver {
public:
    // A null lock counts as open, while any other lock is closed until a test puts its address
    // into the set. The schedule's end conditions are therefore unmet at the start.
    bool IsUnlocked(const Lock* lock) override { return !lock || open.contains(lock); }
    std::set<const Lock*> open;
};

// Two scheduled offers A and B (a day each) and a mini event's two offers, each of a free, an ad (two
// ads) and a real-money item, made in code.
class LinearOffersModuleTests : public ::testing::Test {
protected:
    LinearOffersModuleTests() {
        FreeShopData free;
        // The reference carries an id and a null pointer. The id is enough for these tests, and it
        // turns up again in the expected placement texts.
        free.reward.resource = DefinitionRef<GameResourceBase>(std::string("Coins_Res"), nullptr);
        ByAdShopData ad;
        ad._amountOfAds = 2;
        ad.reward.resource = DefinitionRef<GameResourceBase>(std::string("Coins_Res"), nullptr);
        ByRealShopData paid;
        // Add returns the stored record, and the offers point to it. A pointer to the local
        // variable would dangle once the constructor returns.
        const auto& freeItem = records.Add(free, "Free");
        adItem = &records.Add(ad, "Ad");
        const auto& paidItem = records.Add(paid, "Paid");
        for (const char* id : {"A", "B", "Event", "EventAds"}) {
            LinearOfferConfig offer;
            offer.Items = {&freeItem, adItem, &paidItem};
            offers[id] = &records.Add(offer, id);
        }
        LinearOffersGlobalConfig schedule;
        for (const char* id : {"A", "B"}) {
            ScheduledLinearOffer entry;
            entry.Config = offers[id];
            // Each entry gets a lock object of its own, so opening the one of A leaves B as it
            // was.
            entry.EndConditions.push_back(std::make_shared<ByCompletedWavesLock>());
            entry.Duration = SerializedTime(86400);
            schedule.offers.push_back(entry);
        }
        const auto& installed = records.Add(schedule);
        // ScheduleLocks compares addresses, so the pointer is read from the schedule that was
        // added, the one reached through the provider, and not from the local copy.
        endOfA = installed.offers[0].EndConditions[0].get();
        miniEvent.LinearOffer = DefinitionRef<IDefinitionById>(offers["Event"]);
        miniEvent.AdLinearOffer = DefinitionRef<IDefinitionById>(offers["EventAds"]);
        miniEvent.SetAssetName("Spring");
        module = std::make_unique<LinearOffersModule>(state, records.Provider(), locks, clock, &broker);
    }
    void Later(TimeSpan span) { clock.Now = clock.Now + span; }

    economy_test::RecordsInCode records;
    std::map<std::string, const LinearOfferConfig*> offers;
    const ByAdShopData* adItem = nullptr;
    const Lock* endOfA = nullptr;
    MiniEventConfig miniEvent;
    std::unique_ptr<engine::Container> states = [] {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(std::make_unique<LinearOffersState>());
        return builder.Build();
    }();
    // Built from the container above, so it has to be declared after it.
    LazyState<LinearOffersState> state{*states};
    ScheduleLocks locks;
    meta_test_support::FakeTimeProvider clock{DateTime(2024, 5, 8, 10, 0, 0, engine::DateTimeKind::Utc)};
    engine::MessageBroker<MiniEventChangedEvent> broker;
    // Declared last and so destroyed first, while the state, locks, clock and broker it was given
    // still exist.
    std::unique_ptr<LinearOffersModule> module;
};

TEST_F(LinearOffersModuleTests, TheFirstOpenScheduledOfferIsAdvertisedAndItsClockStartsWithTheQuestion) {
    // Asking for the time left starts nothing: the answer is zero, and it is GetAvailableOffer on
    // the next line that creates the record for A at 10:00. After 23 of its 24 hours one hour is
    // left.
    EXPECT_EQ(module->GetTimeLeft("A"), TimeSpan()) << "never seen";
    EXPECT_EQ(module->GetAvailableOffer(), offers["A"]);
    EXPECT_TRUE(module->State().Progress.contains("A"));
    EXPECT_FALSE(module->State().Progress.contains("B")) << "only the first matching entry is looked at";
    Later(TimeSpan::FromHours(23));
    EXPECT_EQ(module->GetTimeLeft("A"), TimeSpan::FromHours(1));
    locks.open.insert(endOfA);
    EXPECT_EQ(module->GetAvailableOffer(), offers["B"]) << "an unlocked end condition skips the entry";
    module->GetProgress("Event");
    Later(TimeSpan::FromHours(2));
    // GetProgress started the record two hours ago and no schedule entry adds a duration, so the
    // result is 0 minus 2 hours. A caller has to expect negative values here.
    EXPECT_EQ(module->GetTimeLeft("Event"), -TimeSpan::FromHours(2)) << "outside the schedule: no duration";
}

TEST_F(LinearOffersModuleTests, OnlyAFreeCurrentItemCanBeClaimedAndClaimsMoveAlongTheChain) {
    EXPECT_TRUE(module->CanClaim(offers["A"]));
    int moved = 0;
    auto subscription = module->OnMovedToNextItem().Subscribe([&] { ++moved; });
    module->MoveToNextItem("A");
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(module->CurrentItem(*offers["A"]), adItem);
    // The item asks for two ads, so the second call makes CanClaimAdOffer true.
    module->AddAdCount();
    module->AddAdCount();
    EXPECT_TRUE(module->CanClaimAdOffer(*adItem));
    EXPECT_FALSE(module->CanClaim(offers["A"])) << "an ad item lights no badge, whatever was watched";
    // The number at the end follows claimed ad offers, not watched ads: it is still 1 after two
    // ads and becomes 2 with ClaimAdOffer, which also sets the ad count back to 0.
    EXPECT_EQ(module->GetPlacementString(*adItem), "MiniEvent_Coins_Res_1");
    module->ClaimAdOffer();
    EXPECT_EQ(module->CurrentAdCount(), 0);
    EXPECT_EQ(module->GetPlacementString(*adItem), "MiniEvent_Coins_Res_2");
    module->MoveToNextItem("A");
    module->MoveToNextItem("A");
    // Three items have the indexes 0 to 2. Past the end CurrentItem gives null and CanClaim gives
    // false, so a finished offer needs no special care from the caller.
    EXPECT_EQ(module->CurrentItem(*offers["A"]), nullptr) << "finished: nothing claimable";
    EXPECT_FALSE(module->CanClaim(offers["A"]));
    // No question was ever asked about this id, so it has no record to move.
    EXPECT_THROW(module->MoveToNextItem("Unseen"), engine::KeyNotFoundException);
}

TEST_F(LinearOffersModuleTests, ANewMiniEventRestartsBothOfItsOffersAndTheAdCounters) {
    module->GetProgress("Event");
    module->MoveToNextItem("Event");
    module->GetAvailableOffer();
    module->MoveToNextItem("A");
    // The count is raised, claimed and raised again so that both counters are above zero before
    // the event. Otherwise the zeros below would prove nothing.
    module->AddAdCount();
    module->ClaimAdOffer();
    module->AddAdCount();
    Later(TimeSpan::FromHours(5));
    broker.Publish(MiniEventChangedEvent{&miniEvent});
    EXPECT_EQ(module->GetProgress("Event"), 0);
    // EventAds was never asked for, yet the event gives it a record too, starting at the current
    // time just like the record of Event.
    EXPECT_EQ(module->State().Progress.at("EventAds").StartTime, clock.Now);
    EXPECT_EQ(module->State().Progress.at("Event").StartTime, clock.Now);
    EXPECT_EQ(module->CurrentAdCount(), 0);
    EXPECT_EQ(module->State().AdNumber, 0);
    EXPECT_EQ(module->GetProgress("A"), 1) << "a scheduled offer is never reset";
    // A mini event with neither offer set cannot be reset, and the call throws instead of passing
    // over it.
    MiniEventConfig broken;
    EXPECT_THROW(module->ResetProgress(broken), engine::InvalidOperationException);
}

TEST(LinearOffersValidationTests, RepeatedIdsAndItemsOfAnotherKindFailTheStartNamingTableOfferAndField) {
    {
        economy_test::RecordsInCode records;
        const auto& offer = records.Add(LinearOfferConfig{}, "Twice");
        LinearOffersGlobalConfig schedule;
        schedule.offers.resize(2);
        // Both entries point to the same config, so its id occurs twice in one schedule. The
        // records live in the inner block, which keeps this mistake out of the second check.
        schedule.offers[0].Config = schedule.offers[1].Config = &offer;
        records.Add(schedule);
        try {
            LinearOffersInstaller::Validate(records.Provider());
            // ADD_FAILURE records the failure without returning, so the check for the wrong item
            // kind still runs.
            ADD_FAILURE() << "accepted";
        } catch (const engine::InvalidOperationException& error) {
            EXPECT_STREQ(error.what(),
                         "LinearOffers.LinearOffersGlobalConfig: Twice: offers: Config ids cannot repeat");
        }
    }
    economy_test::RecordsInCode records;
    const auto& coins = records.Add(ByInGameShopData{}, "ForCoins");
    LinearOfferConfig offer;
    offer.Items = {&coins};
    records.Add(offer, "Mixed");
    try {
        LinearOffersInstaller::Validate(records.Provider());
        ADD_FAILURE() << "accepted";
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(),
                     "LinearOffers.LinearOfferConfig: Mixed: Items: ForCoins is neither free, nor paid "
                     "with ads or real money");
    }
}

class PinnedLinearOffersRecordsTests : public meta_test_support::PinnedRecordsTest {};

TEST_F(PinnedLinearOffersRecordsTests, TheProgressByOfferAndTheAdCounters) {
    LinearOffersState record;
    // The values 2, 1 and 3 differ from each other and from zero, so a field that is lost or
    // swapped shows in the pinned form.
    record.Progress["LinearOffer_Welcome"] = {DateTime(2024, 5, 8, 10, 0, 0, engine::DateTimeKind::Utc), 2};
    record.CurrentAdCount = 1;
    record.AdNumber = 3;
    ExpectPinned(record);
}

}  // namespace
}  // namespace game
