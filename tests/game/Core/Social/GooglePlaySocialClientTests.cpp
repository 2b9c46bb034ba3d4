/*
 * Checks which identity provider is chosen per platform, and how the Google Play client turns the
 * service's answers into a result, an event, an id and log lines. ScriptedPlayGames stands in for
 * the service: a test sets its fields, hands it to the client and reads its counters and reports
 * afterwards. The sign-in test steps world frames by hand, since a cancelled sign-in may still
 * succeed some seconds later. The availability answer is cached statically, outside any client, so
 * the test that uses it clears it before and after.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "game/Core/Social/GameCenterSocialClient.h"
#include "game/Core/Social/GooglePlaySocialClient.h"
#include "game/Core/Social/ISocialAchievementEntity.h"
#include "game/Core/Social/IdentityProviderChoice.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// The platform's sign-in service, answering each sign-in as scripted: the status, and after how many
// seconds of frames the player turns out signed in (negative: never).
class ScriptedPlayGames final : public game::IPlayGamesPlatform {
public:
    void Activate(bool debugLogging) override { activatedWithDebug = debugLogging; }
    // The callback runs inside the call, so the client has the status before Authenticate returns.
    void Authenticate(std::function<void(game::SignInStatus)> callback) override { callback(status); }
    void ManuallyAuthenticate(std::function<void(game::SignInStatus)> callback) override {
        ++manual;
        callback(status);
    }
    bool IsAuthenticated() const override { return authenticated; }
    std::string UserId() const override { return userId; }
    std::string UserDisplayName() const override { return "Player Name"; }
    void ReportProgress(const std::string& id, double percent, std::function<void(bool)> done) override {
        reports.emplace_back(id, percent);
        // Reports succeed at once, whether or not the player is signed in; holding them back is up
        // to the client.
        done(true);
    }
    int ServicesAvailability() override {
        ++availabilityAsked;
        return availability;
    }

    game::SignInStatus status = game::SignInStatus::Success;
    // Kept apart from status, so a sign-in can answer Canceled and the player still turn out
    // signed in later.
    bool authenticated = false;
    std::string userId = "g-123";
    int availability = 0;
    int availabilityAsked = 0;
    int manual = 0;
    // Empty until Activate is called, which tells "never activated" from "activated with false".
    std::optional<bool> activatedWithDebug;
    std::vector<std::pair<std::string, double>> reports;
};

struct AchievementStep : game::ISocialAchievementEntity {
    // Empty unless a test fills it, which is the case of a step without a Google Play achievement.
    game::Optional<game::SocialAchievement> achievement;
    const game::Optional<game::SocialAchievement>& GooglePlayAchievement() const override {
        return achievement;
    }
};

}  // namespace

TEST(IdentityProviderChoiceTests, TheDeviceWinsWhenChosenElseThePlatformsServiceWhereThereIsOne) {
    using Choice = game::IdentityProviderChoice;
    using P = Choice::Platform;
    using R = Choice::Provider;
    const struct {
        P platform;
        bool marker;
        bool keyStored;
        bool supported;
        R expected;
        // Whether the support callback may run at all. It is expected only on Android with neither
        // marker nor stored key; elsewhere the choice is settled without it.
        bool asksSupport;
    } cases[] = {
        {P::Editor, false, false, true, R::ByDeviceId, false},
        {P::Android, true, false, true, R::ByDeviceId, false},
        {P::Android, false, true, true, R::ByDeviceId, false},
        {P::Android, false, false, true, R::GooglePlay, true},
        {P::Android, false, false, false, R::ByDeviceId, true},
        {P::IPhone, false, false, true, R::GameCenter, false},
        {P::IPhone, false, true, true, R::ByDeviceId, false},
        {P::Other, false, false, true, R::ByDeviceId, false},
    };
    for (const auto& c : cases) {
        bool asked = false;
        // Support is passed as a callable, not a value, so that asking can be skipped and the
        // skipping observed.
        const R chosen = Choice::Choose(c.platform, c.marker, c.keyStored, [&] {
            asked = true;
            return c.supported;
        });
        EXPECT_EQ(chosen, c.expected)
            << static_cast<int>(c.platform) << c.marker << c.keyStored << c.supported;
        EXPECT_EQ(asked, c.asksSupport);
    }
}

TEST(GooglePlaySocialClientTests, SignInResultsAsTheServiceReportsThem) {
    const struct {
        const char* what;
        game::SignInStatus status;
        double signedInAfter;  // seconds of frames; negative: never
        // "0" counts as no id: the sign-in still succeeds and raises the event, but
        // GetIdAndNickName returns an empty first.
        std::string userId;
        bool expected;
        bool hasId;
        const char* log;
    } cases[] = {
        {"success", game::SignInStatus::Success, 0, "g-123", true, true, "GP success Success"},
        {"success without an id", game::SignInStatus::Success, 0, "0", true, false, "GP success Success"},
        {"internal error", game::SignInStatus::InternalError, -1, "g-123", false, false,
         "GP errror InternalError"},
        {"cancelled, signed in 3 s later", game::SignInStatus::Canceled, 3, "g-123", true, true,
         "But auth success"},
        {"cancelled, signed in 6 s later", game::SignInStatus::Canceled, 6, "g-123", false, false,
         "GP errror Canceled"},
    };
    for (const auto& c : cases) {
        testing_support::HeadlessWorld world;
        std::vector<std::string> lines;
        const auto sub = engine::Log::Subscribe([&](std::string_view message, std::string_view,
                                                    engine::LogType) { lines.emplace_back(message); });
        ScriptedPlayGames playGames;
        playGames.status = c.status;
        playGames.userId = c.userId;
        // Only a delay of 0 starts signed in. A positive delay is applied in the frame loop, and
        // -1 never is.
        playGames.authenticated = c.signedInAfter == 0;
        game::GooglePlaySocialClient client(playGames, world.Engine().GetPlatform().GetDevice(), true);
        int raised = 0;
        // Subscribed before Initialize, because the scripted service answers within that call and
        // an event raised there would be missed.
        const auto events =
            client.OnUserAuthenticate().Subscribe([&](const game::UserAuthenticated&) { ++raised; });
        auto signIn = client.Initialize();
        double elapsed = 0;
        // Each frame counts as 1/60 s, so a delay of 3 is reached after about 180 frames. The 10 s
        // bound ends the loop if the task never completes. Signing in at 3 s is accepted and at 6
        // s refused, so the client's waiting limit lies between the two.
        while (!signIn.IsCompleted() && elapsed < 10) {
            world.Frames(1);
            elapsed += 1.0 / 60;
            if (c.signedInAfter > 0 && elapsed >= c.signedInAfter) playGames.authenticated = true;
        }
        // Has to come before the ASSERT, which leaves the test on failure: the log callback writes
        // into lines, a local that would be gone.
        engine::Log::Unsubscribe(sub);
        ASSERT_TRUE(signIn.IsCompleted()) << c.what;
        EXPECT_EQ(signIn.GetResult(), c.expected) << c.what;
        EXPECT_EQ(raised, c.expected ? 1 : 0) << c.what;
        EXPECT_EQ(client.GetIdAndNickName().first.has_value(), c.hasId) << c.what;
        // Lines are compared whole, so the expected text must equal the logged one letter for
        // letter.
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.log), lines.end()) << c.what;
    }
}

TEST(GooglePlaySocialClientTests, TheDeviceIdentityAndAchievementsFollowTheSignIn) {
    testing_support::HeadlessWorld world;
    const engine::Device& device = world.Engine().GetPlatform().GetDevice();
    ScriptedPlayGames playGames;
    game::GooglePlaySocialClient client(playGames, device, false);
    client.Start();
    // An empty optional does not equal false, so this also proves that Start reached Activate.
    EXPECT_EQ(playGames.activatedWithDebug, false);

    AchievementStep step;
    step.achievement = game::SocialAchievement{"ach_first_wave"};
    client.ReportAchievement(step, 100, nullptr);
    EXPECT_TRUE(playGames.reports.empty()) << "not signed in";

    // The service stays signed out from here on. Switching to the device identity is enough for
    // the client to count as initialized and to let achievements through.
    client.SwitchToDeviceId();
    EXPECT_TRUE(client.Initialized());
    EXPECT_EQ(client.GetIdAndNickName().first, device.UniqueIdentifier());

    bool reported = false;
    client.ReportAchievement(step, 100, [&](bool success) { reported = success; });
    EXPECT_TRUE(reported);
    AchievementStep without;
    client.ReportAchievement(without, 100, nullptr);
    // Only the middle report arrived: the first came before the switch, the last had no
    // achievement.
    EXPECT_EQ(playGames.reports, (std::vector<std::pair<std::string, double>>{{"ach_first_wave", 100}}));

    // Drops an answer that an earlier test in the same process may have left.
    game::GooglePlaySocialClient::ForgetCachedAvailability();
    playGames.availability = 2;
    EXPECT_FALSE(game::GooglePlaySocialClient::Supported(false, playGames));
    // Answered from the cache: the count below stays at 1 after two calls.
    EXPECT_FALSE(game::GooglePlaySocialClient::Supported(false, playGames));
    EXPECT_EQ(playGames.availabilityAsked, 1) << "asked once per run";
    EXPECT_FALSE(game::GooglePlaySocialClient::Supported(true, playGames));
    // Clears the unsupported answer so that it does not carry over into later tests.
    game::GooglePlaySocialClient::ForgetCachedAvailability();

    game::GameCenterSocialClient gameCenter;
    EXPECT_FALSE(gameCenter.Initialized());
    // The Game Center client can be built and asked whether it is initialized, but identity and
    // achievements throw.
    EXPECT_THROW(gameCenter.GetIdAndNickName(), engine::NotImplementedException);
    EXPECT_THROW(gameCenter.ReportAchievement(step, 100, nullptr), engine::NotImplementedException);
}
