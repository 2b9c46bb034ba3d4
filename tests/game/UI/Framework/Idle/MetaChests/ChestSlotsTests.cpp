/*
 * Checks the timer text of a chest and the hub's row of chest slots, from an empty queue through
 * an ad chest to its opening. The hub tests tap by script, move the context's clock by hand, and
 * compare two views of the same state: the queue in the chest module and the slots on screen. A
 * script wait follows each clock change, since labels and the time-up event are updated as frames
 * run.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Progress/IdleMetaChests/IdleChestsModule.h"
#include "game/UI/Framework/Idle/MetaChests/ChestConfirmView.h"
#include "game/UI/Framework/Idle/MetaChests/IdleChestController.h"
#include "game/UI/Framework/Idle/MetaChests/IdleMetaChest.h"
#include "game/UI/Framework/Idle/MetaChests/IdleMetaChestSlot.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

using namespace game;
using engine::TimeSpan;

TEST(IdleMetaChestTimerTests, ShowsHoursMinutesAndSecondsWithWholeDaysInFront) {
    struct Case {
        TimeSpan left;
        std::string_view shown;
    };
    // Time left is cut to whole seconds, never rounded up: 3,599 seconds plus 9,999,999 ticks is
    // one tick short of an hour and reads 00:59:59. Negative time reads as zero. In the last row
    // the 61 seconds become 00:01:01 behind the thousand days.
    const Case cases[] = {
        {TimeSpan::FromTicks(0), "00:00:00"},
        {TimeSpan::FromTicks(-5 * TimeSpan::TicksPerMinute), "00:00:00"},
        {TimeSpan::FromTicks(15 * TimeSpan::TicksPerMinute), "00:15:00"},
        {TimeSpan::FromTicks(TimeSpan::TicksPerSecond * 3'599 + 9'999'999), "00:59:59"},
        {TimeSpan::FromTicks(8 * TimeSpan::TicksPerHour), "08:00:00"},
        // Past a day the days come first, so 26 hours never reads as 2 (the price counts all 26).
        {TimeSpan::FromTicks(26 * TimeSpan::TicksPerHour), "1d 02:00:00"},
        {TimeSpan::FromTicks(1'000 * TimeSpan::TicksPerDay + 61 * TimeSpan::TicksPerSecond),
         "1000d 00:01:01"},
    };
    for (const Case& c : cases) {
        // A new zeroed buffer for each row, so no characters of a longer earlier text can remain.
        std::array<char, IdleMetaChest::TimerCapacity> buffer{};
        EXPECT_EQ(IdleMetaChest::FormatTimer(c.left, buffer), c.shown) << c.left.Ticks();
    }
}

// The shipped hub after a first launch, its chest row tapped as a player would.
class ChestSlotsTests : public ::testing::Test {
protected:
    ChestSlotsTests() {
        context.OpenHub();
        chests = &context.Root().Resolve<IdleChestsModule>();
    }

    // A failed script ends only this method, not the calling test, so the tests assert on the slot
    // or the queue before they go on.
    void Play(std::string_view lines) {
        const std::string failure = context.PlayScript(lines, "chest slots", 900);
        ASSERT_TRUE(failure.empty()) << failure << "\n" << lines;
    }
    IdleChestController* Controller() {
        return context.World().Engine().Scenes().FindFirstObjectOfType<IdleChestController>();
    }
    // Gives null both when the scene has no controller and when the index is past the last slot.
    IdleMetaChestSlot* Slot(std::size_t index) {
        IdleChestController* controller = Controller();
        return controller && index < controller->_chestSlots.size() ? controller->_chestSlots[index].Get()
                                                                    : nullptr;
    }
    // Leaves the chest in place on return: the last wait of 3 seconds outlasts the ad. The slot
    // number counts from 0 and is the same in the object path and the queue.
    void GetAdChest(int slot) {
        const std::string path = "\"ChestSlots/Slot" + std::to_string(slot) + "/Empty/WatchAd\"";
        // The stand-in ad network loads its first ad a moment after the start; an ad plays 2 s.
        Play("wait 2 seconds\ntap " + path + "\nwait-visible \"ChestConfirmView(Clone)/Panel/WatchAd\" 5\n" +
             "tap \"ChestConfirmView(Clone)/Panel/WatchAd\"\nwait 3 seconds");
    }

    root_test_support::MetaRootContext context;
    IdleChestsModule* chests = nullptr;
};

TEST_F(ChestSlotsTests, TheHomeTabHasSixEmptySlotsInQueueOrder) {
    IdleChestController* controller = Controller();
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->_chestSlots.size(), IdleChestsModule::QueueLimit);
    for (std::size_t i = 0; i < IdleChestsModule::QueueLimit; ++i) {
        ASSERT_NE(Slot(i), nullptr);
        EXPECT_EQ(Slot(i)->Index, static_cast<std::int32_t>(i));
        EXPECT_FALSE(Slot(i)->HasData());
        // Also requires the parents to be active, so it proves that the row is really on show and
        // not merely switched on itself.
        EXPECT_TRUE(Slot(i)->_emptySlot.Get()->ActiveInHierarchy());
    }
}

TEST_F(ChestSlotsTests, AnAdChestFillsTheTappedSlotCountsDownAndOpensOnATapOnceItsTimeIsUp) {
    GetAdChest(3);
    ASSERT_TRUE(chests->ChestsQueue()[3].has_value()) << "the ad chest goes into the tapped slot";
    for (std::size_t i : {0u, 1u, 2u, 4u, 5u}) EXPECT_FALSE(chests->ChestsQueue()[i].has_value()) << i;
    IdleMetaChestSlot* slot = Slot(3);
    ASSERT_TRUE(slot->HasData());
    EXPECT_FALSE(slot->_emptySlot.Get()->ActiveSelf());
    IdleMetaChest* chest = slot->PlacedChest();
    EXPECT_EQ(chest->_timerText.Get()->GetText(), "00:15:00");
    // The price rounds up: 15 minutes at 10 a crystal is 1.5, which costs 2.
    EXPECT_EQ(chest->_priceText.Get()->GetText(), "2") << "15 minutes at 10 minutes a crystal";
    EXPECT_FALSE(chest->_arrow.Get()->ActiveSelf());

    // Taking 14:30 from 15:00 leaves half a minute, or 0.05 of a crystal, which still rounds up to
    // 1.
    context.Clock().Advance(
        TimeSpan::FromTicks(14 * TimeSpan::TicksPerMinute + 30 * TimeSpan::TicksPerSecond));
    Play("wait 0.1 seconds");
    EXPECT_EQ(chest->_timerText.Get()->GetText(), "00:00:30");
    EXPECT_EQ(chest->_priceText.Get()->GetText(), "1") << "half a minute left still costs a whole crystal";

    int timeUps = 0;
    // Added before the clock passes the end, so the event cannot be missed.
    chest->OnTimeUp.Add([&timeUps] { ++timeUps; });
    // One second more than the 30 left. The wait that follows spans several frames, so an event
    // raised on each of them would push the count above 1.
    context.Clock().Advance(TimeSpan::FromTicks(31 * TimeSpan::TicksPerSecond));
    Play("wait 0.2 seconds");
    EXPECT_EQ(timeUps, 1) << "raised once, on the frame the time is up";
    EXPECT_TRUE(chest->IsOpen());
    EXPECT_FALSE(chest->_timerGroup.Get()->ActiveSelf());
    EXPECT_FALSE(chest->_priceGroup.Get()->ActiveSelf());
    EXPECT_TRUE(chest->_arrow.Get()->ActiveSelf());

    // The count is compared with its value before the tap, so the test does not depend on chests
    // opened earlier.
    const std::int32_t opened = chests->TotalOpenedChestCount();
    Play("tap \"ChestSlots/Slot3/ChestRoot/CommonChestPrefab(Clone)\"\nwait 0.5 seconds");
    EXPECT_EQ(chests->TotalOpenedChestCount(), opened + 1);
    EXPECT_FALSE(chests->ChestsQueue()[3].has_value());
    EXPECT_FALSE(Slot(3)->HasData()) << "the slot empties through the queue's message";
    EXPECT_TRUE(Slot(3)->_emptySlot.Get()->ActiveSelf());
}

TEST_F(ChestSlotsTests, TappingAChestBeforeItsTimeOpensNothing) {
    GetAdChest(0);
    ASSERT_TRUE(Slot(0)->HasData());
    const std::int32_t opened = chests->TotalOpenedChestCount();
    // The chest has just been placed with its full time ahead, so the tap must change neither the
    // count nor the queue.
    Play("tap \"ChestSlots/Slot0/ChestRoot/CommonChestPrefab(Clone)\"\nwait 0.5 seconds");
    EXPECT_EQ(chests->TotalOpenedChestCount(), opened);
    EXPECT_TRUE(chests->ChestsQueue()[0].has_value());
    EXPECT_TRUE(Slot(0)->HasData());
}

TEST_F(ChestSlotsTests, ClosingTheOfferGrantsNoChest) {
    Play(
        "tap \"ChestSlots/Slot1/Empty/WatchAd\"\nwait-visible \"ChestConfirmView(Clone)/Panel/Close\" 5\n"
        "tap \"ChestConfirmView(Clone)/Panel/Close\"\nwait 0.5 seconds");
    for (const auto& entry : chests->ChestsQueue()) EXPECT_FALSE(entry.has_value());
    EXPECT_FALSE(Slot(1)->HasData());
    // The closed offer is no longer found in the scene, unlike the settings and profile windows,
    // which are only hidden.
    EXPECT_EQ(context.World().Engine().Scenes().FindFirstObjectOfType<ChestConfirmView>(), nullptr);
}

}  // namespace
