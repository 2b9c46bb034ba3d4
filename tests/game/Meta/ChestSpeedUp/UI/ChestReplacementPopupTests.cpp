/*
 * Runs the real hub scene with full chest slots and hands it one more chest, which opens an
 * earlier one and raises a popup about the replacement. The tests read the popup's event directly
 * and tap its button through scene scripts. They also check that a second replacement does not
 * displace a popup that is still open.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Meta/ChestSpeedUp/UI/ChestReplacementPopup.h"
#include "game/Progress/IdleMetaChests/IdleChestsModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

using namespace game;

// The shipped hub after a first launch, its six chest slots filled with ad chests.
class ChestReplacementPopupTests : public ::testing::Test {
protected:
    // The slots are filled in ascending order, which makes the chest in slot 0 the earliest one
    // and so the one that has to make room.
    ChestReplacementPopupTests() {
        context.OpenHub();
        chests = &context.Root().Resolve<IdleChestsModule>();
        for (std::int32_t slot = 0; slot < 6; ++slot) chests->ReceiveHomeScreenAdChest(slot);
    }

    // An empty result means the script ran through. The assertion ends only this helper, so a test
    // carries on after a failed script.
    void Play(std::string_view lines) {
        const std::string failure = context.PlayScript(lines, "chest replacement", 900);
        ASSERT_TRUE(failure.empty()) << failure << "\n" << lines;
    }
    // Null both when no popup exists and when one exists but is inactive, so a hidden popup does
    // not count as shown.
    ChestReplacementPopup* Popup() {
        auto* popup = context.World().Engine().Scenes().FindFirstObjectOfType<ChestReplacementPopup>();
        return popup && popup->GetObject().ActiveInHierarchy() ? popup : nullptr;
    }

    root_test_support::MetaRootContext context;
    IdleChestsModule* chests = nullptr;
};

TEST_F(ChestReplacementPopupTests, ASeventhChestShowsWhichChestMadeRoomAndItsRewardsOnOk) {
    // The replacement happens only with no free slot, so this precondition is checked first.
    for (const auto& entry : chests->ChestsQueue()) ASSERT_TRUE(entry.has_value());
    ASSERT_EQ(Popup(), nullptr);
    const std::int32_t opened = chests->TotalOpenedChestCount();

    chests->ReceiveHomeScreenAdChest(0);
    EXPECT_EQ(chests->TotalOpenedChestCount(), opened + 1) << "the earliest chest was opened";
    ChestReplacementPopup* popup = Popup();
    ASSERT_NE(popup, nullptr) << "no other awaitable window was open, so it shows at once";
    ASSERT_NE(popup->Event().OldBox, nullptr);
    EXPECT_EQ(popup->Event().OldBox->Id(), "AdChest_Res");
    EXPECT_FALSE(popup->Event().Rewards.empty());
    EXPECT_TRUE(popup->IsShown().Value());

    Play(
        "wait 1 second\ntap \"ChestReplacementPopup(Clone)/Panel/Ok\"\nwait-visible "
        "\"TapToOpenChestWindow(Clone)/ScreenButton\" 5");
    EXPECT_NE(Popup(), nullptr) << "it stays while its rewards are shown";
}

TEST_F(ChestReplacementPopupTests, ASecondReplacementWaitsForTheFirstPopUpToClose) {
    chests->ReceiveHomeScreenAdChest(0);
    ChestReplacementPopup* first = Popup();
    ASSERT_NE(first, nullptr);
    chests->ReceiveHomeScreenAdChest(0);
    Play("wait 0.5 seconds");
    // Comparing the pointer shows that the same popup is still up, not merely that some popup is.
    EXPECT_EQ(Popup(), first) << "the second waits while the first, an awaitable window, is open";
}

}  // namespace
