/*
 * Drives the mail window through the running meta scene and compares what it shows with the mail
 * held by the server. The fixture quiets the background poll; a test then opens the window, taps
 * objects by name through input scripts and waits on conditions, because answers arrive while
 * frames go by. The `window` pointer is set when a test shows the window, and the panel and list
 * helpers go through it, so they need that step first. The failure case switches the server's mode
 * before the window sends its fetch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Core/VantorServerShared/Services/ServiceContracts.h"
#include "game/Data/Mail/MailConfig.h"
#include "game/Meta/Mail/MailManager.h"
#include "game/Meta/Mail/UI/MailPreview.h"
#include "game/Meta/Mail/UI/MailRewardView.h"
#include "game/Meta/Mail/UI/MailScrollRect.h"
#include "game/Meta/Mail/UI/MailView.h"
#include "game/Meta/Mail/UI/MailWindow.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Services/Server/ServerManager.h"
#include "tests/game/Meta/Mail/MailWorld.h"

namespace {

using namespace game;

using mail_test_support::kGift;
using mail_test_support::kNews;
using mail_test_support::kWeekend;

// The mail window of the shipped meta scene over the stand-in server's three test mails.
class MailScreensTests : public ::testing::Test {
protected:
    // The hub polls the box every second of game time, which the test world runs much faster than the
    // stand-in server answers: the window's own fetch could join a poll in flight. The poll is slowed
    // down, and the one under way (if any) is let end, before a test opens the window.
    MailScreensTests() {
        world.Meta().Resolve<MailConfig>().CheckMailDelay = 1e6f;
        MailManager& manager = world.Meta().Resolve<MailManager>();
        int frames = 0;
        // The condition is its own counter: it turns true on the 121st check, which leaves a poll
        // that was already due some frames to start.
        world.Until([&] { return ++frames > 120; });
        world.Run(manager.GetMailItemsSilenceCall({}));
    }
    MailWindow& Open() {
        window = &world.Meta().Resolve<UiWindowsManager>().Show<MailWindow>();
        // Both parts matter: the list has arrived and a mail is open on the panel, since the tests
        // dereference the panel's mail right after this.
        world.Until([&] { return window->MailItems().has_value() && Panel().MailItem(); });
        return *window;
    }
    MailView& Panel() { return *window->mailView.Get(); }
    MailScrollRect& List() { return *window->mailScrollRect.Get(); }
    // A missing text reads as "?", so a comparison fails with a visible value instead of
    // dereferencing null.
    std::string Text(engine::Ref<engine::Text>& text) { return text.Get() ? text.Get()->GetText() : "?"; }
    bool Tap(const std::string& name) {
        std::string failure;
        // The two frames after the tap let its effects land before the caller reads the panel.
        const bool done =
            world.Play("wait-visible " + name + " 15\ntap " + name + "\nwait 2 frames", &failure);
        // The script's own failure text goes into the test log here; the returned flag lets the
        // caller stop with an ASSERT.
        EXPECT_TRUE(done) << failure;
        return done;
    }
    bool ClaimedOnServer(const std::string& id) {
        // Asks through the server manager instead of reading the window's list. A fetch without a
        // value becomes an empty list, so the answer is then false, as for an unknown id.
        const auto box = world.Run(world.Meta().Resolve<ServerManager>().GetMailItems());
        for (const MailItem& mail : box.value_or(std::vector<MailItem>()))
            if (mail.UniqueId == id) return mail.IsClaimed;
        return false;
    }

    mail_test_support::MailWorld world;
    MailWindow* window = nullptr;
};

TEST_F(MailScreensTests, OpeningListsTheMailNewestFirstPaddedToFiveAndClaimsTheNewestItemlessOne) {
    Open();
    // Stops the test before the optional is dereferenced if the wait in Open ran out.
    ASSERT_TRUE(window->MailItems().has_value());
    const std::vector<MailItem>& shown = *window->MailItems();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].UniqueId, kNews);
    EXPECT_EQ(shown[1].UniqueId, kWeekend);
    EXPECT_EQ(shown[2].UniqueId, kGift);
    EXPECT_EQ(Text(window->mailCountText), "3/1000");
    // Three mails and two padding entries make five, while the count text above covers the real
    // mails.
    EXPECT_EQ(List().EntryCount(), 5);
    EXPECT_EQ(Panel().MailItem()->UniqueId, kNews) << "the newest opens";
    EXPECT_EQ(Text(Panel().mailHeaderText), "News");
    EXPECT_EQ(Text(Panel().mailText), "Maintenance tonight from 02:00 to 03:00");
    // Opening the mail without gifts claimed it: on the server, on the panel and, after the redraw, in
    // its cell (faded, the opened icon, no red dot).
    ASSERT_TRUE(world.Until([&] { return Panel().MailItem()->IsClaimed; }));
    EXPECT_TRUE(ClaimedOnServer(kNews));
    // The cell follows later than the panel, and a null cell counts as not yet redrawn.
    ASSERT_TRUE(world.Until([&] {
        MailPreview* cell = List().CellAt(0);
        return cell && cell->fade.Get()->ActiveSelf();
    }));
    MailPreview& news = *List().CellAt(0);
    EXPECT_FALSE(news.poi.Get()->ActiveSelf());
    ASSERT_NE(news.mailPreviewIcon.Get()->GetSprite(), nullptr);
    EXPECT_EQ(news.mailPreviewIcon.Get()->GetSprite()->name, "Icon_MailOpened");
    MailPreview& gift = *List().CellAt(2);
    EXPECT_TRUE(gift.poi.Get()->ActiveSelf());
    EXPECT_EQ(gift.mailPreviewIcon.Get()->GetSprite()->name, "Icon_MailGift");
    EXPECT_FALSE(List().CellAt(3)->defaultView.Get()->ActiveSelf()) << "padding shows the empty look";
    EXPECT_TRUE(Panel().deleteBtn.Get()->Interactable());
    EXPECT_FALSE(Panel().claimBtn.Get()->Interactable());
}

TEST_F(MailScreensTests, AGiftClaimedFromThePanelFadesItsTilesAndAfterADeleteTheNewestRemainingOpens) {
    Open();
    // The claim of the opened news has to settle before the balance is read and another mail is
    // opened.
    ASSERT_TRUE(world.Until([&] { return Panel().MailItem()->IsClaimed; }));
    GameResourcesModule& wallet = world.Meta().Resolve<GameResourcesModule>();
    const std::int64_t crystals = wallet.Count("Crystals_Res");
    // Cells count from zero in the newest-first order, so number 2 is the gift, the oldest of the
    // three.
    ASSERT_TRUE(Tap("MailCell2"));
    ASSERT_EQ(Panel().MailItem()->UniqueId, kGift);
    ASSERT_EQ(Panel().Views().size(), 3u) << "coins, crystals and a part";
    EXPECT_TRUE(Panel().claimBtn.Get()->Interactable());
    EXPECT_FALSE(Panel().deleteBtn.Get()->Interactable()) << "an unclaimed gift cannot be deleted";
    ASSERT_TRUE(Tap("claimBtn"));
    ASSERT_TRUE(Tap("CollectButton"));
    ASSERT_TRUE(world.Until([&] { return Panel().MailItem() && Panel().MailItem()->IsClaimed; }));
    // Measured against the balance read earlier, so the wallet's starting amount does not matter.
    EXPECT_EQ(wallet.Count("Crystals_Res"), crystals + 20);
    for (const auto& tile : Panel().Views()) EXPECT_TRUE(tile.Get()->claimedFade.Get()->ActiveSelf());
    // Deleting the open mail opens the newest that is left.
    ASSERT_TRUE(world.Until([&] { return Panel().deleteBtn.Get()->Interactable(); }));
    ASSERT_TRUE(Tap("deleteBtn"));
    ASSERT_TRUE(world.Until([&] {
        return window->MailItems() && window->MailItems()->size() == 2u && Panel().MailItem() &&
               Panel().MailItem()->UniqueId == kNews;
    }));
    EXPECT_EQ(Text(window->mailCountText), "2/1000");
    // Two mails now take three padding entries to reach five.
    EXPECT_EQ(List().EntryCount(), 5);
}

TEST_F(MailScreensTests, TheCountReadsTheNumberOverAThousand) {
    EXPECT_EQ(MailWindow::CountText(0), "0/1000");
    EXPECT_EQ(MailWindow::CountText(7), "7/1000");
    EXPECT_EQ(MailWindow::CountText(1000), "1000/1000");
}

TEST_F(MailScreensTests, AFailedFetchShowsTheEmptyListAndTheBlockersErrorView) {
    // Set before the window is shown, because the fetch made on opening is the one that has to
    // fail.
    world.server->SetMode(std::string(IMailService::GetItems), tools::FakeGameServer::Mode::Fail);
    // Open() is not used here: it waits for a list and an open mail, which a failed fetch does not
    // bring.
    window = &world.Meta().Resolve<UiWindowsManager>().Show<MailWindow>();
    ASSERT_TRUE(world.Play("wait-visible BlockerCloseButton 15\ntap BlockerCloseButton\nwait 3 frames"));
    // A failed fetch leaves the optional without a value, which differs from a fetched list of
    // zero mails; the five entries drawn are padding.
    ASSERT_TRUE(world.Until([&] { return !window->MailItems().has_value() && List().EntryCount() == 5; }));
    EXPECT_TRUE(window->emptyContainer.Get()->ActiveSelf());
    EXPECT_FALSE(window->mailContainer.Get()->ActiveSelf());
    EXPECT_EQ(Text(window->mailCountText), "0/1000");
    EXPECT_FALSE(Panel().claimBtn.Get()->Interactable());
    EXPECT_FALSE(Panel().deleteBtn.Get()->Interactable());
}

}  // namespace
