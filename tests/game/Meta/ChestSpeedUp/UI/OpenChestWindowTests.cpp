/*
 * Opens the chest window the way a player does, by scripted taps in the hub, and checks what it
 * shows and what its buttons do. The fixture holds the chest, speed-up and wallet modules of the
 * same context, so that the effect of a tap can be read from the chest queue, the crystal count
 * and the analytics file as well as from the widgets. Tests start from OpenWindow, which puts a
 * 15-minute ad chest into slot 2. Those that need free hours register a provider before that call.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/platform/File.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Meta/ChestSpeedUp/ChestSpeedUpModule.h"
#include "game/Meta/ChestSpeedUp/UI/OpenChestWindow.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/IdleMetaChests/IdleChestsModule.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/IChestFreeTimeProvider.h"
#include "game/UI/Framework/Idle/MetaChests/IdleChestController.h"
#include "game/UI/Framework/Idle/MetaChests/IdleMetaChest.h"
#include "game/UI/Framework/Idle/MetaChests/IdleMetaChestSlot.h"
#include "game/UI/Framework/Shop/ReplenishWindow.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

using namespace game;
using engine::TimeSpan;

// Equal bounds collapse into one number, also at zero; different bounds are joined by a dash.
TEST(OpenChestWindowPartsTests, ShowsOneCountOrTheRange) {
    EXPECT_EQ(OpenChestWindow::PartsCountText(3, 3), "x3");
    EXPECT_EQ(OpenChestWindow::PartsCountText(2, 4), "x2-4");
    EXPECT_EQ(OpenChestWindow::PartsCountText(0, 0), "x0");
}

// A provider whose free time is set by the test through a plain field.
class FreeHours final : public IChestFreeTimeProvider {
public:
    engine::TimeSpan FreeTime() const override { return time; }
    engine::TimeSpan time;
};

// The shipped hub after a first launch, the ad chest in slot 2 and its chest window opened by a tap.
class OpenChestWindowTests : public ::testing::Test {
protected:
    // The modules are resolved from the root after the hub is open and are kept as plain pointers,
    // since the context owns them.
    OpenChestWindowTests() {
        context.OpenHub();
        chests = &context.Root().Resolve<IdleChestsModule>();
        speedUps = &context.Root().Resolve<ChestSpeedUpModule>();
        wallet = &context.Root().Resolve<GameResourcesModule>();
    }

    void Play(std::string_view lines) {
        const std::string failure = context.PlayScript(lines, "chest window", 900);
        ASSERT_TRUE(failure.empty()) << failure << "\n" << lines;
    }
    // The ad chest (15 minutes) into slot 2, then a tap on it.
    void OpenWindow() {
        // Every tap on something that appears later follows a wait for it, because the confirm
        // view, the placed chest and the window come up in turn. The last wait leaves the window
        // ready for Window().
        Play(
            "wait 2 seconds\ntap \"ChestSlots/Slot2/Empty/WatchAd\"\n"
            "wait-visible \"ChestConfirmView(Clone)/Panel/WatchAd\" 5\n"
            "tap \"ChestConfirmView(Clone)/Panel/WatchAd\"\n"
            "wait-shown \"ChestSlots/Slot2/ChestRoot/CommonChestPrefab(Clone)/Timer\" 5\n"
            "tap \"ChestSlots/Slot2/ChestRoot/CommonChestPrefab(Clone)\"\n"
            "wait-visible \"OpenChestWindow(Clone)/Panel/OpenNow\" 5");
    }
    // A window that was closed but still exists inactive gives null, which is what the closing
    // checks rely on.
    OpenChestWindow* Window() {
        OpenChestWindow* window = context.World().Engine().Scenes().FindFirstObjectOfType<OpenChestWindow>();
        return window && window->GetObject().ActiveInHierarchy() ? window : nullptr;
    }
    // Reads the slot from the controller's own list, where index 2 is the slot the script calls
    // Slot2. Gives null while no controller is in the scene.
    IdleMetaChestSlot* Slot2() {
        auto* controller = context.World().Engine().Scenes().FindFirstObjectOfType<IdleChestController>();
        return controller ? controller->_chestSlots[2].Get() : nullptr;
    }
    // The "ChestSpeedUp" lines of the analytics file.
    std::vector<std::string> SpeedUpEvents() const {
        std::vector<std::string> lines;
        const std::string text = engine::File::ReadAllText(context.DataFolder() / "AnalyticsEvents.jsonl");
        std::size_t start = 0;
        // Cuts the text at line feeds. A last line without one ends at the text's size, and start
        // then passes that size and ends the loop: in "a\nb" the lines are 0 to 1 and 2 to 3, and
        // start becomes 4.
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(start, end - start);
            // A plain text match on the serialised field, so it depends on the file having no
            // spaces around the colon.
            if (line.find("\"event\":\"ChestSpeedUp\"") != std::string::npos) lines.push_back(line);
            start = end + 1;
        }
        return lines;
    }

    root_test_support::MetaRootContext context;
    IdleChestsModule* chests = nullptr;
    ChestSpeedUpModule* speedUps = nullptr;
    GameResourcesModule* wallet = nullptr;
};

TEST_F(OpenChestWindowTests, ShowsTheTappedChestWithItsLookPartsTimerAndPrice) {
    OpenWindow();
    OpenChestWindow* window = Window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Chest().has_value());
    // The Guid ties the window to the chest queued in slot 2, not just to a chest of the same
    // kind.
    EXPECT_EQ(window->Chest()->Guid, chests->ChestsQueue()[2]->Guid);
    EXPECT_TRUE(window->_commonBox.Get()->ActiveSelf());
    EXPECT_TRUE(window->_commonTitle.Get()->ActiveSelf());
    EXPECT_FALSE(window->_superBox.Get()->ActiveSelf());
    EXPECT_FALSE(window->_megaTitle.Get()->ActiveSelf());
    EXPECT_EQ(window->_partsCountText.Get()->GetText(), "x1-2");
    IdleMetaChest* inner = window->_chest.Get();
    // 15 minutes at 10 minutes a crystal is 1.5, and a started crystal is paid in full, hence 2.
    EXPECT_EQ(inner->_priceText.Get()->GetText(), "2");
    EXPECT_EQ(inner->_timerText.Get()->GetText(), "00:15:00");
    // No free hours and no speed-up earned by a battle yet: neither speed-up is offered.
    EXPECT_FALSE(window->_freeHoursSpeedUpButton.Get()->GetObject().ActiveSelf());
    EXPECT_FALSE(window->_adSpeedUpButton.Get()->GetObject().ActiveSelf());
    IdleMetaChest* placed = Slot2()->PlacedChest();
    EXPECT_FALSE(placed->ShowsSpeedUp());
    EXPECT_FALSE(placed->_speedUpIcon.Get()->ActiveSelf());
    EXPECT_EQ(placed->_timerTextGroup.Get()->Alpha(), 1.0f);
}

TEST_F(OpenChestWindowTests, OpeningNowPaysThePriceOpensTheChestAndReportsTheMinutesLeft) {
    OpenWindow();
    // Both baselines are read after the window is open and before the tap, so only the purchase
    // can change them.
    const std::int64_t crystals = wallet->Count("Crystals_Res");
    const std::int32_t opened = chests->TotalOpenedChestCount();
    // 59.9 minutes would read 59: the minutes left are truncated.
    context.Clock().Advance(TimeSpan::FromTicks(5 * TimeSpan::TicksPerMinute + 6 * TimeSpan::TicksPerSecond));
    // Of the 15 minutes, 5 minutes and 6 seconds are gone, leaving at most 9.9. That costs one
    // crystal instead of the 2 shown at first, and is reported as 9.
    Play("tap \"OpenChestWindow(Clone)/Panel/OpenNow\"\nwait 0.5 seconds");
    EXPECT_EQ(chests->TotalOpenedChestCount(), opened + 1);
    EXPECT_FALSE(chests->ChestsQueue()[2].has_value());
    EXPECT_EQ(wallet->Count("Crystals_Res"), crystals - 1) << "9.7 minutes left at 10 minutes a crystal";
    EXPECT_EQ(Window(), nullptr);
    const std::vector<std::string> events = SpeedUpEvents();
    ASSERT_EQ(events.size(), 1u);
    // The fields are matched as one piece of text, so their order in the event is checked along
    // with their values.
    EXPECT_NE(
        events[0].find("\"ChestName\":\"AdChest_Res\",\"ChestRarity\":\"Common\",\"CurrentMainProgress\":1,"
                       "\"TimeOld\":\"9\",\"TimeNew\":\"0\",\"Currency\":\"crytals\""),
        std::string::npos)
        << events[0];
}

TEST_F(OpenChestWindowTests, WithoutEnoughCrystalsTheReplenishWindowOpensAndTheChestStays) {
    OpenWindow();
    // Spends the whole balance, so that even the smallest price cannot be paid.
    ASSERT_TRUE(wallet->TrySpend("Crystals_Res", wallet->Count("Crystals_Res"), "test"));
    const std::int32_t opened = chests->TotalOpenedChestCount();
    Play("tap \"OpenChestWindow(Clone)/Panel/OpenNow\"\nwait 0.5 seconds");
    EXPECT_EQ(chests->TotalOpenedChestCount(), opened);
    EXPECT_TRUE(chests->ChestsQueue()[2].has_value());
    auto* replenish = context.World().Engine().Scenes().FindFirstObjectOfType<ReplenishGemsWindow>();
    ASSERT_NE(replenish, nullptr);
    EXPECT_TRUE(replenish->GetObject().ActiveInHierarchy());
    // Nothing was sped up, so no event may be written for the failed attempt.
    EXPECT_TRUE(SpeedUpEvents().empty());
}

TEST_F(OpenChestWindowTests, FreeHoursGoFirstAndASpeedUpPastTheTimeClosesTheWindow) {
    FreeHours hours;
    hours.time = TimeSpan::FromTicks(2 * TimeSpan::TicksPerHour);
    // Registered before the window opens, so the first look of the slot and the window already
    // takes the two hours into account.
    speedUps->AddFreeTimeProvider(hours);
    OpenWindow();
    OpenChestWindow* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->_freeHoursSpeedUpButton.Get()->GetObject().ActiveSelf());
    EXPECT_FALSE(window->_adSpeedUpButton.Get()->GetObject().ActiveSelf()) << "free hours go first";
    EXPECT_EQ(window->_freeHoursCountText.Get()->GetText(), "2");
    IdleMetaChest* placed = Slot2()->PlacedChest();
    EXPECT_TRUE(placed->ShowsSpeedUp()) << "free hours can be used, so the slot shows the speed-up look";
    EXPECT_TRUE(placed->_speedUpIcon.Get()->ActiveSelf());
    EXPECT_TRUE(placed->_speedUpTextGroup.Get()->GetObject().ActiveSelf());
    const std::int64_t openTime = chests->ChestsQueue()[2]->OpenTime;

    Play("tap \"OpenChestWindow(Clone)/Panel/FreeHoursSpeedUp\"\nwait 0.2 seconds");
    // A full hour is taken although the chest needed only 15 minutes, which puts OpenTime 45
    // minutes into the past. The tap is limited by the free time left, not by what the chest still
    // needs.
    EXPECT_EQ(chests->ChestsQueue()[2]->OpenTime, openTime - TimeSpan::TicksPerHour)
        << "the queued chest moves, not a copy";
    EXPECT_EQ(Window(), nullptr) << "its time is up, so the window closes by itself";
    // The placed chest is asked for again, so the check looks at the widget the slot holds after
    // the change.
    EXPECT_TRUE(Slot2()->PlacedChest()->IsOpen()) << "the slot's widget follows the queue";
    const std::vector<std::string> events = SpeedUpEvents();
    ASSERT_EQ(events.size(), 1u);
    // The time left after the tap is reported as 0, not as minus 45.
    EXPECT_NE(events[0].find("\"TimeOld\":\"15\",\"TimeNew\":\"0\",\"Currency\":\"freeHours\""),
              std::string::npos)
        << events[0];
}

TEST_F(OpenChestWindowTests, HidingTheHomeTabHidesTheWindowItsChestOpened) {
    OpenWindow();
    ASSERT_NE(Window(), nullptr);
    // Switching off the chest's widget stands in for leaving the tab; the window is not touched
    // directly, so it has to react by itself.
    Slot2()->PlacedChest()->GetObject().SetActive(false);
    EXPECT_EQ(Window(), nullptr);
}

}  // namespace
