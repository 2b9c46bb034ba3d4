/*
 * Plays the modes tab and the boss rush pop-up by script in the hub and compares buttons, labels
 * and wallet with the tickets, ad entries and pass set up beforehand. State is changed through the
 * root's modules first, then Play taps its way to the screen, and Find or Tile fetches the live
 * view for reading. The pass is a fake registered in the root's container, so a test can switch it
 * after the root is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/di/ContainerBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/Progress/ChallengeModes/AdModesModule.h"
#include "game/Progress/ChallengeModes/ChallengeModesModule.h"
#include "game/Progress/ChallengeModes/ChallengeStatisticModule.h"
#include "game/Progress/ChallengeModes/IBaseChallengeConfig.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/IModesAutoRewardProvider.h"
#include "game/UI/ChallengeModes/ChallengeModeView.h"
#include "game/UI/ChallengeModes/EnterChallengePopUp.h"
#include "game/UI/ChallengeModes/ModesWindow.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

using namespace game;
using State = ButtonWithStates::ButtonState;

struct SwitchablePass final : IModesAutoRewardProvider {
    bool Active() const override { return active; }
    // Off by default, so the ticket and ad tests run without the pass.
    bool active = false;
};

// The shipped hub after a first launch, its modes tab and the boss rush's pop-up tapped as a player
// would; the speedy pass is switched by the test.
class ChallengeModeScreensTests : public ::testing::Test {
protected:
    ChallengeModeScreensTests() { context.OpenHub(); }

    void Play(std::string_view lines) {
        const std::string failure = context.PlayScript(lines, "modes", 900);
        // A failed assertion returns from Play alone; the test body goes on, so views fetched
        // afterwards can be null.
        ASSERT_TRUE(failure.empty()) << failure << "\n" << lines;
    }
    template <class T>
    T* Find() {
        return context.World().Engine().Scenes().FindFirstObjectOfType<T>();
    }
    // Null while the modes window isn't in the scene, and null when none of its tiles has the
    // mode; the tab has to be tapped first.
    ChallengeModeView* Tile(LevelMode mode) {
        ModesWindow* window = Find<ModesWindow>();
        if (!window) return nullptr;
        for (ChallengeModeView* tile : window->Tiles())
            if (tile->_levelMode == mode) return tile;
        return nullptr;
    }
    // Resets first so that the final balance is count and not an addition to the tickets of a
    // first launch; a count of 0 stops after the reset.
    void SetTickets(LevelMode mode, std::int64_t count) {
        auto& wallet = context.Root().Resolve<GameResourcesModule>();
        const GameResourceBase& ticket = *modes().GetConfig(mode)->Ticket();
        wallet.Reset(ticket, "test");
        if (count > 0) wallet.Add(ticket, count, Grade::Common, "test", false);
    }
    ChallengeModesModule& modes() { return context.Root().Resolve<ChallengeModesModule>(); }
    // Reads the label of the given state even when the button is in another one: the first test
    // reads Disabled's 0/2 while the button is Enabled.
    static std::string TextOf(const ButtonWithStates& button, State state) {
        return button.Get(state)->_textField.Get()->GetText();
    }

    // Declared before context, whose builder refers to it: the pass exists before the root is
    // built and outlives it.
    SwitchablePass pass;
    root_test_support::MetaRootContext context{{.extra = [this](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(pass).As<IModesAutoRewardProvider>();
    }}};
};

TEST_F(ChallengeModeScreensTests, TheTilesShowTheirTicketsOrTheirLocks) {
    Play("tap ModesTab\nwait-visible BossRushTile 5");
    ChallengeModeView* bossRush = Tile(LevelMode::BossRush);
    ASSERT_NE(bossRush, nullptr);
    ButtonWithStates& entry = *bossRush->_button.Get();
    EXPECT_EQ(entry.CurrentState(), State::Enabled);
    EXPECT_EQ(TextOf(entry, State::Enabled), "3/3");
    EXPECT_EQ(TextOf(entry, State::Disabled), "0/2");
    EXPECT_TRUE(bossRush->_poi.Get()->ActiveSelf());
    EXPECT_FALSE(bossRush->_lockPanel.Get()->ActiveSelf());
    ChallengeModeView* lab = Tile(LevelMode::LabMode);
    ASSERT_NE(lab, nullptr);
    EXPECT_TRUE(lab->_lockPanel.Get()->ActiveSelf());
    EXPECT_FALSE(lab->_button.Get()->GetObject().ActiveSelf());
    EXPECT_EQ(lab->_lockText.Get()->GetText(), "Complete wave 30");
    EXPECT_EQ(lab->_title.Get()->GetText(), "Lab Mode");
}

TEST_F(ChallengeModeScreensTests, WithoutTicketsTheTileAndThePopUpOfferTheAdEntriesLeft) {
    // The tickets are gone and one of the two ad entries is used before the tab opens, so the tile
    // starts in its ad state with 1/2.
    SetTickets(LevelMode::BossRush, 0);
    context.Root().Resolve<AdModesModule>().IncrementAdCounterValue("BossRush");
    Play("tap ModesTab\nwait-visible BossRushTile 5");
    ButtonWithStates& entry = *Tile(LevelMode::BossRush)->_button.Get();
    EXPECT_EQ(entry.CurrentState(), State::EnabledAd);
    EXPECT_EQ(TextOf(entry, State::EnabledAd), "1/2");
    Play("tap BossRushTile\nwait-visible \"EnterChallengePopUp(Clone)/Panel/StartButton\" 5");
    EnterChallengePopUp* popUp = Find<EnterChallengePopUp>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->_countText.Get()->GetText(), "1/2");
    EXPECT_TRUE(popUp->_adIcon.Get()->ActiveSelf());
    EXPECT_FALSE(popUp->_ticketImage.Get()->GetObject().ActiveSelf());
    EXPECT_EQ(popUp->_startButton.Get()->CurrentState(), State::EnabledAd);
    EXPECT_EQ(popUp->CurrentLvl(), 1);
    EXPECT_FALSE(popUp->_next.Get()->GetObject().ActiveSelf()) << "one level only";
}

TEST_F(ChallengeModeScreensTests, WithThePassAWonLevelIsSweptForOneTicket) {
    pass.active = true;
    // Level 1 has to count as passed before the pop-up opens, or its sweep button would be
    // Disabled, as the next test shows.
    context.Root().Resolve<ChallengeStatisticModule>().SetChallengeMaxPassedLvl(LevelMode::BossRush, 1);
    Play(
        "tap ModesTab\nwait-visible BossRushTile 5\ntap BossRushTile\n"
        "wait-visible \"EnterChallengePopUp(Clone)/Panel/SweepButton\" 5");
    EnterChallengePopUp* popUp = Find<EnterChallengePopUp>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->_sweepButton.Get()->CurrentState(), State::Enabled);
    EXPECT_TRUE(popUp->_claimButton.Get()->GetObject().ActiveSelf()) << "the won level's first-clear reward";
    const std::int64_t crystals = context.Root().Resolve<GameResourcesModule>().Count("Crystals_Res");
    // The sweep takes one of three tickets and adds 5 crystals; the label then reads 2/1, two
    // tickets left against a price of one.
    Play("tap \"EnterChallengePopUp(Clone)/Panel/SweepButton\"\nwait 1 second");
    EXPECT_EQ(modes().GetTicketsCount(LevelMode::BossRush), 2);
    EXPECT_EQ(context.Root().Resolve<GameResourcesModule>().Count("Crystals_Res"), crystals + 5);
    EXPECT_EQ(popUp->_countText.Get()->GetText(), "2/1");
    Play("wait-shown \"ModesAutoRewardScreen(Clone)\" 5");
}

TEST_F(ChallengeModeScreensTests, WithThePassALevelNotWonIsNotSwept) {
    pass.active = true;
    Play(
        "tap ModesTab\nwait-visible BossRushTile 5\ntap BossRushTile\n"
        "wait-visible \"EnterChallengePopUp(Clone)/Panel/SweepButton\" 5");
    EnterChallengePopUp* popUp = Find<EnterChallengePopUp>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->_sweepButton.Get()->CurrentState(), State::Disabled);
    // The Disabled button still answers a tap: it shows the toast and leaves the three tickets
    // alone.
    Play("tap \"EnterChallengePopUp(Clone)/Panel/SweepButton\"\nwait 0.5 seconds");
    EXPECT_EQ(modes().GetTicketsCount(LevelMode::BossRush), 3);
    EXPECT_TRUE(popUp->_toast.Get()->ActiveSelf());
    EXPECT_EQ(popUp->_toastText.Get()->GetText(), "Win level 1 first to sweep it");
}

}  // namespace
