/*
 * Follows mails from the fetch through claim and grant to deletion, using the mail manager of the
 * meta scene and a fake server whose answer can be set for each call path. A claim runs as a task:
 * where a window waits for a tap, the test starts the task, taps and then waits for it, and
 * elsewhere world.Run carries it to its end. The ids kept in MailGrantsState decide whether a
 * fetch pays for a claimed mail, so wallet, server calls and that record are checked together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Core/VantorServerShared/Services/ServiceContracts.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Data/Mail/MailConfig.h"
#include "game/Meta/Mail/MailGrantsState.h"
#include "game/Meta/Mail/MailManager.h"
#include "game/Meta/Mail/MailPoiHelper.h"
#include "game/Progress/Economy/Locks/LocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Services/Server/ServerManager.h"
#include "game/Services/Server/ServerRewardsHelper.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"
#include "game/UI/Server/ServerRequestBlockerWindow.h"
#include "tests/game/Meta/Mail/MailWorld.h"
#include "tests/game/Utils/Support/LogCapture.h"

namespace {

using namespace game;
using Mode = tools::FakeGameServer::Mode;

using mail_test_support::kGift;
using mail_test_support::kNews;
using mail_test_support::kWeekend;

std::string Path(std::string_view path) {
    return std::string(path);
}

// The mail manager of the shipped meta scene against the stand-in server's test mail.
class MailManagerTests : public ::testing::Test {
protected:
    MailManagerTests() {
        manager = &world.Meta().Resolve<MailManager>();
        server = &world.Meta().Resolve<ServerManager>();
        wallet = &world.Meta().Resolve<GameResourcesModule>();
        grants = &world.Meta().Resolve<MailGrantsState>();
        // Both counters start before the fixture waits for anything, so the tests can compare them
        // with plain numbers instead of differences.
        claimed = manager->OnClaimed.Subscribe([this] { ++claimedCount; });
        deleted = manager->OnDeleted.Subscribe([this] { ++deletedCount; });
        // The poll's first fetch has filled the box.
        world.Until([this] { return server->GetCachedMailItems().size() == 3; });
    }
    // Returns a pointer into the server manager's own cache, so writing to the mail changes what
    // the manager sees. It is null for an unknown id. The tests look the mail up again for each
    // use and keep no pointer across a fetch.
    MailItem* Mail(const std::string& id) {
        for (MailItem& mail : server->CachedMailItems())
            if (mail.UniqueId == id) return &mail;
        return nullptr;
    }
    bool Granted(const std::string& id) const {
        const auto& ids = grants->GrantedMailIds;
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    // The failure text is reported here, and the returned bool lets the caller stop: ASSERT cannot
    // be used in a function that returns a value, so callers wrap Tap in their own ASSERT_TRUE.
    bool Tap(const std::string& name) {
        std::string failure;
        const bool done =
            world.Play("wait-visible " + name + " 15\ntap " + name + "\nwait 2 frames", &failure);
        EXPECT_TRUE(done) << failure;
        return done;
    }
    // Fetches until the box was answered by the server again.
    void Fetch() { world.Run(manager->GetMailItemsSilenceCall({})); }

    mail_test_support::MailWorld world;
    MailManager* manager = nullptr;
    ServerManager* server = nullptr;
    GameResourcesModule* wallet = nullptr;
    MailGrantsState* grants = nullptr;
    Event<>::Subscription claimed;
    Event<>::Subscription deleted;
    int claimedCount = 0;
    int deletedCount = 0;
};

TEST_F(MailManagerTests, ThePollFetchesAtOnceAndAgainAfterEachDelayOfGameTime) {
    const auto calls = [&] { return world.server->CallsTo(Path(IMailService::GetItems)).size(); };
    ASSERT_GE(calls(), 1u) << "the first fetch came with the scope";
    // The number so far is taken as the base, since more than one fetch may already have run.
    // Three further calls show that the poll repeats and does not stop after its second round.
    const std::size_t before = calls();
    ASSERT_TRUE(world.Until([&] { return calls() >= before + 3; }));
    EXPECT_FLOAT_EQ(manager->CheckMailDelay(), 1.0f);
}

TEST_F(MailManagerTests, ClaimingAGiftGrantsItUnderMailAfterTheServerConfirmedAndRecordsIt) {
    const std::int64_t coins = wallet->Count("Coins_Res");
    const std::int64_t crystals = wallet->Count("Crystals_Res");
    // The task is started but not waited for: it cannot finish until the reward window has been
    // collected, so waiting here would block the tap that ends it.
    engine::Task<bool> claim = manager->ClaimMailCall(Mail(kGift), 0.5f, {});
    ASSERT_TRUE(Tap("CollectButton")) << "the rewards show together";
    ASSERT_TRUE(world.Until([&] { return claim.IsCompleted(); }));
    EXPECT_TRUE(claim.GetResult());
    EXPECT_EQ(wallet->Count("Coins_Res"), coins + 100);
    EXPECT_EQ(wallet->Count("Crystals_Res"), crystals + 20);
    EXPECT_EQ(claimedCount, 1);
    EXPECT_TRUE(Granted(kGift));
    // Claimed already: no server call, nothing more.
    const std::size_t sent = world.server->CallsTo(Path(IMailService::Claim)).size();
    // The fetch brings the claimed mail back from the server while its id is already in the
    // record. Neither this fetch nor the second claim may pay again, and the unchanged call count
    // shows that the claim was turned down before any request.
    Fetch();
    EXPECT_FALSE(world.Run(manager->ClaimMailCall(Mail(kGift), 5, {})));
    EXPECT_EQ(world.server->CallsTo(Path(IMailService::Claim)).size(), sent);
    EXPECT_EQ(wallet->Count("Coins_Res"), coins + 100) << "the poll grants nothing twice";
}

TEST_F(MailManagerTests, AnItemlessClaimShowsNoRewardWindowAndStillRaisesOnClaimed) {
    // Run comes to its end without a single tap, which it could not do if a reward window were
    // waiting to be collected.
    EXPECT_TRUE(world.Run(manager->ClaimMailCall(Mail(kNews), 5, {})));
    EXPECT_EQ(claimedCount, 1);
    EXPECT_EQ(world.Meta().Resolve<UiWindowsManager>().Get<ServerRequestBlockerWindow>(), nullptr);
}

TEST_F(MailManagerTests, AFailedClaimGrantsNothingAndItsRetryGrantsOnce) {
    const std::int64_t crystals = wallet->Count("Crystals_Res");
    world.server->SetMode(Path(IMailService::Claim), Mode::Fail);
    const auto claims = [&] { return world.server->CallsTo(Path(IMailService::Claim)).size(); };
    // The window alone proves nothing, as it also carries the success view, so its state has to be
    // Error as well.
    const auto errorShown = [&] {
        auto* blocker = world.Meta().Resolve<UiWindowsManager>().Get<ServerRequestBlockerWindow>();
        return blocker && blocker->RequestState() == ServerRequestState::Error;
    };
    engine::Task<bool> claim = manager->ClaimMailCall(Mail(kGift), 0, {});
    // Both conditions are needed: the call is counted when it reaches the server, and the error
    // view comes after that.
    ASSERT_TRUE(world.Until([&] { return claims() == 1 && errorShown(); }));
    ASSERT_TRUE(Tap("BlockerTryAgainButton")) << "the error view offers a retry";
    ASSERT_TRUE(world.Until([&] { return claims() == 2; }));
    // The failed answer comes back in real time; the error view stays meanwhile.
    int frames = 0;
    // The condition counts its own checks and turns true on the 41st, so this simply lets the
    // world run on for a while. The error view must still be there afterwards.
    world.Until([&] { return ++frames > 40; });
    ASSERT_TRUE(errorShown());
    EXPECT_EQ(wallet->Count("Crystals_Res"), crystals);
    // The server answers again only now, after two failed calls. The third attempt goes through,
    // and its success view has to be confirmed before the rewards can be collected.
    world.server->SetMode(Path(IMailService::Claim), Mode::Answer);
    ASSERT_TRUE(Tap("BlockerTryAgainButton"));
    ASSERT_TRUE(Tap("BlockerOkButton")) << "the success view";
    ASSERT_TRUE(Tap("CollectButton"));
    ASSERT_TRUE(world.Until([&] { return claim.IsCompleted(); }));
    EXPECT_TRUE(claim.GetResult());
    // Three requests lead to one grant of 20 and one OnClaimed, so the failed attempts leave
    // nothing behind.
    EXPECT_EQ(wallet->Count("Crystals_Res"), crystals + 20);
    EXPECT_EQ(claimedCount, 1);
}

TEST_F(MailManagerTests, AClaimWhoseReplyWasLostIsGrantedOnceByTheNextFetchAndForgottenWhenDeleted) {
    const std::int64_t crystals = wallet->Count("Crystals_Res");
    // The server commits the claim; the client never hears of it.
    ASSERT_TRUE(world.Run(server->ClaimMail(kWeekend)));
    Fetch();
    EXPECT_EQ(wallet->Count("Crystals_Res"), crystals + 50);
    EXPECT_TRUE(Granted(kWeekend));
    Fetch();
    EXPECT_EQ(wallet->Count("Crystals_Res"), crystals + 50) << "once";
    // Deletion takes the mail out of the box, and the fetch after it drops the id, so the record
    // does not grow with mails that no longer exist.
    ASSERT_TRUE(world.Run(server->DeleteMail(kWeekend)));
    Fetch();
    EXPECT_FALSE(Granted(kWeekend)) << "an id gone from the box is dropped";
}

TEST_F(MailManagerTests, ARecordNewToTheSaveTakesTheClaimedMailsItFindsAsGranted) {
    // The poll waits game time between its fetches: with the clock stopped none starts in the middle of
    // this (one that answered the box from before the claim would adopt nothing), and the fetch below
    // joins the one in flight.
    struct StoppedClock {
        StoppedClock() { engine::Time::SetTimeScale(0); }
        // The destructor restores the time scale even when an ASSERT leaves the test early, so
        // later tests do not run with a stopped clock.
        ~StoppedClock() { engine::Time::SetTimeScale(1); }
    } stopped;
    Fetch();
    // An empty list with Adopted false is the state of a save that has no record yet. With Adopted
    // true, the same claimed mail would be paid, as in the test before.
    grants->GrantedMailIds.clear();
    grants->Adopted = false;
    const std::int64_t crystals = wallet->Count("Crystals_Res");
    ASSERT_TRUE(world.Run(server->ClaimMail(kWeekend)));
    Fetch();
    EXPECT_EQ(wallet->Count("Crystals_Res"), crystals) << "granted before the record kept count";
    EXPECT_TRUE(Granted(kWeekend));
    // Adoption happens once: from here on, a claimed mail missing from the list counts as unpaid.
    EXPECT_TRUE(grants->Adopted);
}

TEST_F(MailManagerTests, DeleteRaisesOnDeletedWhateverTheOutcome) {
    world.server->SetMode(Path(IMailService::Delete), Mode::Fail);
    engine::Task<bool> failed = manager->DeleteMailCall(Mail(kNews), 5, {});
    // Closing the error view gives up the request, so the task ends with false where a retry would
    // have kept it going.
    ASSERT_TRUE(Tap("BlockerCloseButton"));
    ASSERT_TRUE(world.Until([&] { return failed.IsCompleted(); }));
    EXPECT_FALSE(failed.GetResult());
    EXPECT_EQ(deletedCount, 1);
    world.server->SetMode(Path(IMailService::Delete), Mode::Answer);
    EXPECT_TRUE(world.Run(manager->DeleteMailCall(Mail(kNews), 5, {})));
    EXPECT_EQ(deletedCount, 2);
    // Without a mail the call returns false at once and raises nothing, so the count stays at 2.
    // This is the one case here where OnDeleted is not raised.
    EXPECT_FALSE(world.Run(manager->DeleteMailCall(nullptr, 0, {})));
    EXPECT_EQ(deletedCount, 2) << "no mail, no call";
}

TEST_F(MailManagerTests, TheBadgeShowsForAnUnclaimedMailUnlessTheMailLockIsClosed) {
    MailPoiHelper& poi = world.Meta().Resolve<MailPoiHelper>();
    std::vector<bool> shown;
    auto follow = poi.OnShowPoi.Subscribe([&](bool show) { shown.push_back(show); });
    EXPECT_TRUE(poi.CanShowPoi(false));
    // The flags are changed in the cache alone. On the server the news mail is still unclaimed, so
    // the real claim further down can succeed.
    for (MailItem& mail : server->CachedMailItems()) mail.IsClaimed = true;
    EXPECT_FALSE(manager->CanShowMailPoi()) << "every mail claimed";
    Mail(kNews)->IsClaimed = false;
    EXPECT_TRUE(manager->CanShowMailPoi()) << "an unclaimed mail without rewards counts";
    // A claim's event makes the helper fetch again and pass the verdict on.
    EXPECT_TRUE(world.Run(manager->ClaimMailCall(Mail(kNews), 5, {})));
    // The helper answers the event with a fetch of its own, so its verdict arrives later and has
    // to be waited for.
    ASSERT_TRUE(world.Until([&] { return !shown.empty(); }));

    auto& config = world.Meta().Resolve<IDefinitionsProvider>().Get<MailConfig>();
    auto lock = std::make_shared<ByCompletedWavesLock>();
    // The hub has not completed 1000 waves, so this lock stays closed.
    lock->Wave = 1000;
    config.MailLock = lock;
    // With all mails unclaimed the badge would show, which leaves the lock as the sole reason for
    // the false below.
    for (MailItem& mail : server->CachedMailItems()) mail.IsClaimed = false;
    EXPECT_FALSE(manager->CanShowMailPoi()) << "locked: never";
    // The config is the shared record that the manager reads, so the lock is taken off again.
    config.MailLock = nullptr;
}

TEST_F(MailManagerTests, AnUnusableDelayIsOneSecondWithAWarningNamingTheSetting) {
    // The four values need different checks: NaN fails every ordered comparison, so a test for
    // zero or less lets it through, and infinity is a positive number that would never let the
    // next fetch come.
    for (float delay :
         {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        MailConfig config;
        config.CheckMailDelay = delay;
        // A fresh capture in each round, opened before the manager is built, because the warning
        // comes from its constructor. The count of 1 then belongs to this delay alone.
        test::LogCapture log;
        engine::Container& meta = world.Meta();
        // A manager of its own on the scene's services, so the one in the fixture keeps its valid
        // delay.
        MailManager made(config, *server, meta.Resolve<UiWindowsManager>(), meta.Resolve<RewardsApplier>(),
                         meta.Resolve<RewardWindowHelper>(), meta.Resolve<LocksResolver>(),
                         meta.Resolve<ServerRewardsHelper>(), meta.Resolve<LazyState<MailGrantsState>>());
        EXPECT_FLOAT_EQ(made.CheckMailDelay(), 1.0f) << delay;
        ASSERT_EQ(log.Count(engine::LogType::Warning), 1) << delay;
        EXPECT_NE(log.Entries()[0].message.find("MailConfig.CheckMailDelay"), std::string::npos);
    }
}

TEST_F(MailManagerTests, AMessageThatDoesNotParseGivesNoTextsAndIsLoggedOnce) {
    MailItem broken;
    broken.UniqueId = "broken-mail";
    broken.Message = R"({"MessageHeader":{"en":"say \"hi\""}})";
    test::LogCapture log;
    // Each call gives null, but only one log entry names the mail, so the failure is remembered by
    // the manager and a view that asks again and again does not flood the log.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(manager->GetContent(broken), nullptr);
    int naming = 0;
    for (const auto& entry : log.Entries()) naming += entry.message.find("broken-mail") != std::string::npos;
    EXPECT_EQ(naming, 1);
    // A mail that can be read still gives its texts from the same manager after the failed one.
    const MailContent* gift = manager->GetContent(*Mail(kGift));
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->GetTextFor(MailPart::Header, "ja"), "Welcome");
}

}  // namespace
