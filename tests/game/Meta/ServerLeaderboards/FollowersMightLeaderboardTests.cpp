/*
 * Runs the followers and might leaderboards against a fake server and checks which scores reach
 * it, and when. A change starts in the economy scope, as a wallet operation or a might event,
 * travels through the message brokers to a board, and ends in the list of scores the server
 * received. Each board is started by a helper that waits until the board is active and its start
 * score has arrived, so later sends are counted from one. Game time is advanced by frames, with
 * short real pauses for the server's answers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/messaging/MessagingRegistration.h"
#include "game/Meta/Might/IMightProvider.h"
#include "game/Meta/Might/MightConfig.h"
#include "game/Meta/Might/MightService.h"
#include "game/Meta/ServerLeaderboards/ByTierFollowersServerLeaderboardModule.h"
#include "game/Meta/ServerLeaderboards/ByTierMightServerLeaderboardModule.h"
#include "game/Progress/Economy/Locks/LocksResolver.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/StatChange/FeatureChangeEvent.h"
#include "tests/game/Meta/ServerLeaderboards/ServerLeaderboardTestWorld.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/game/Progress/Support/EconomyWorld.h"

using namespace leaderboard_test;

namespace {

// A might the test sets.
class SetMight final : public game::IMightProvider {
public:
    game::GameFeature Feature() const override { return game::GameFeature::Parts; }
    // Setting the value announces nothing by itself; ChangeMight also publishes the event that
    // makes the might service look again.
    float GetMight() override { return value; }
    std::string GetMightAsString() override { return std::to_string(value); }
    void Dispose() override {}
    float value = 0;
};

// The wallet, locks and might of the economy's test scope beside the fake server of the leaderboard world.
class FollowersMightLeaderboardTests : public ::testing::Test {
protected:
    // Order matters here: the extra registrations and the resource records go in before the scope
    // is built, and the might service comes after, because it resolves its brokers and locks from
    // the built scope.
    FollowersMightLeaderboardTests() {
        scope.Extra = [this](engine::ContainerBuilder& builder) {
            economyWorld.Register(builder);
            engine::RegisterMessageBrokers<game::FeatureChangeEvent, game::MightChangedEvent>(
                builder, engine::MessageBrokerOptions{});
        };
        followersResource = &scope.Records().Add(game::FollowersResources{});
        coinsResource = &scope.Records().Add(game::CoinsResource{});
        scope.Build(economy_test::EconomyWorld::WalletAndLocks());
        might = std::make_unique<game::MightService>(
            std::vector<game::IMightProvider*>{&setMight},
            scope.Resolve<engine::ISubscriber<game::FeatureChangeEvent>>(),
            scope.Resolve<engine::IPublisher<game::MightChangedEvent>>(),
            scope.Resolve<game::LocksResolver>(), mightConfig);
        followersConfig.updateInterval = 3;
        followersConfig.Resource = followersResource;
        mightBoardConfig.updateInterval = 3;
        // Changes of might are held back for this delay; the waits in the tests are chosen around
        // it.
        mightBoardConfig.SendDelay = 2;
    }
    // The boards go first, because the might board holds a reference to the might service. A test
    // starts one board as a rule, so the other pointer may be null.
    ~FollowersMightLeaderboardTests() override {
        if (followers) followers->Dispose();
        if (mightBoard) mightBoard->Dispose();
        might->Dispose();
    }

    game::GameResourcesModule& Wallet() { return scope.Resolve<game::GameResourcesModule>(); }

    // Starts the board and returns once its start score is in. Whatever the wallet holds at the
    // call is that first score, so add the opening balance beforehand.
    game::ByTierFollowersServerLeaderboardModule& Followers() {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(std::make_unique<game::ByTierFollowersServerLeaderboardState>());
        // Kept as a member because the lazy state is built over this container.
        followersScope = builder.Build();
        followersState =
            std::make_unique<game::LazyState<game::ByTierFollowersServerLeaderboardState>>(*followersScope);
        followers = std::make_unique<game::ByTierFollowersServerLeaderboardModule>(
            *followersState, followersConfig, *world.services, world.sprites,
            scope.Resolve<game::LocksResolver>(),
            scope.Resolve<engine::ISubscriber<game::GameResourceCountChanged>>(), Wallet());
        followers->Start();
        world.Until([&] { return followers->IsActive() && !Scores("Followers").empty(); });
        return *followers;
    }

    // Works like Followers(), with setMight supplying the start score: it is 0 unless the test
    // sets a value before the call.
    game::ByTierMightServerLeaderboardModule& Might() {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(std::make_unique<game::ByTierMightServerLeaderboardState>());
        mightScope = builder.Build();
        mightState = std::make_unique<game::LazyState<game::ByTierMightServerLeaderboardState>>(*mightScope);
        mightBoard = std::make_unique<game::ByTierMightServerLeaderboardModule>(
            *mightState, mightBoardConfig, *world.services, world.sprites,
            scope.Resolve<game::LocksResolver>(), *might,
            scope.Resolve<engine::ISubscriber<game::MightChangedEvent>>());
        mightBoard->Start();
        world.Until([&] { return mightBoard->IsActive() && !Scores("MightByTier").empty(); });
        return *mightBoard;
    }

    // The value is set before the event goes out, so whoever reads the might in response sees the
    // new number.
    void ChangeMight(float value) {
        setMight.value = value;
        scope.Resolve<engine::IPublisher<game::FeatureChangeEvent>>().Publish(game::FeatureChangeEvent{});
    }
    // Returns the whole history for one board type, start score included, so its size shows
    // whether anything was sent.
    std::vector<float> Scores(const std::string& type) { return world.context.server.ScoresReceived(type); }
    // Runs `seconds` of game time, giving the server's answers the real time they need.
    void Seconds(double seconds) {
        // Sixty frames make one second of game time: 0.5 steps 30 frames.
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            world.context.world.Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }

    // Members are destroyed in reverse order, so the boards go before their states, the states
    // before their containers, and the worlds and scope last. Keep the boards at the end.
    ServerLeaderboardTestWorld world;
    economy_test::EconomyScope scope;
    economy_test::EconomyWorld economyWorld{scope, 4};
    const game::FollowersResources* followersResource = nullptr;
    const game::CoinsResource* coinsResource = nullptr;
    SetMight setMight;
    game::MightConfig mightConfig;
    std::unique_ptr<game::MightService> might;
    game::FollowersLeaderboardClientConfig followersConfig;
    game::MightLeaderboardClientConfig mightBoardConfig;
    std::unique_ptr<engine::Container> followersScope, mightScope;
    std::unique_ptr<game::LazyState<game::ByTierFollowersServerLeaderboardState>> followersState;
    std::unique_ptr<game::LazyState<game::ByTierMightServerLeaderboardState>> mightState;
    std::unique_ptr<game::ByTierFollowersServerLeaderboardModule> followers;
    std::unique_ptr<game::ByTierMightServerLeaderboardModule> mightBoard;
};

}  // namespace

TEST_F(FollowersMightLeaderboardTests, TheFollowersBoardSendsTheWholeBalanceAfterGainsOnly) {
    Wallet().Add(*followersResource, 1000, game::Grade::Common, "test");
    auto& board = Followers();
    ASSERT_EQ(Scores("Followers"), std::vector<float>{1000}) << "the balance as the start score";

    Wallet().Add(*followersResource, 50, game::Grade::Common, "test");
    ASSERT_TRUE(world.Until([&] { return Scores("Followers").size() == 2; }));
    EXPECT_EQ(Scores("Followers").back(), 1050);

    // The balance drops to 1020, yet no score is sent for it: only gains of followers trigger a
    // send.
    Wallet().TrySpend(followersResource->Id(), 30, "test");
    Wallet().Add(*coinsResource, 500, game::Grade::Common, "test");
    Seconds(0.5);
    EXPECT_EQ(Scores("Followers").size(), 2u) << "a spend and another resource send nothing";

    // Moving the clock to the group's end closes the season; the half second after it lets the
    // board notice.
    world.context.meta.Clock().Now = board.GroupData()->EndTime;
    Seconds(0.5);
    ASSERT_FALSE(board.IsActive());
    Wallet().Add(*followersResource, 5, game::Grade::Common, "test");
    Seconds(0.5);
    EXPECT_EQ(Scores("Followers").size(), 2u) << "nothing once the season is over";
}

TEST_F(FollowersMightLeaderboardTests, TheMightBoardSendsABurstOfChangesOnceAfterItsDelay) {
    setMight.value = 120.7f;
    auto& board = Might();
    ASSERT_EQ(Scores("MightByTier"), std::vector<float>{120}) << "the start score, cut to a whole number";

    // This change starts the delay of 2. The next two come 0.5 and 1 second later, within the same
    // wait.
    ChangeMight(200);
    Seconds(0.5);
    ChangeMight(300);
    Seconds(0.5);
    ChangeMight(450);
    Seconds(0.5);
    // 1.5 seconds have run since the first change, short of the delay, so the server still holds
    // only the start score.
    EXPECT_EQ(Scores("MightByTier").size(), 1u) << "still waiting";
    EXPECT_TRUE(board.PreparingToSendData());
    // Brings the time since the first change to 2.3 seconds, past the delay.
    Seconds(0.8);
    ASSERT_TRUE(world.Until([&] { return Scores("MightByTier").size() == 2; }));
    EXPECT_EQ(Scores("MightByTier").back(), 450) << "the might at the end of the delay";
    // Longer than another full delay, so a separate send for the second or third change would show
    // up here.
    Seconds(3);
    EXPECT_EQ(Scores("MightByTier").size(), 2u);
}

TEST_F(FollowersMightLeaderboardTests, AMightPendingAtAPauseStillReachesTheServer) {
    auto& board = Might();
    ChangeMight(900);
    Seconds(0.5);
    // The pause comes half a second into the delay. The board stops waiting and sends the pending
    // might at once instead of dropping it.
    world.pause->OnApplicationPause(true);
    EXPECT_FALSE(board.PreparingToSendData());
    ASSERT_TRUE(world.Until([&] { return Scores("MightByTier").size() == 2; }))
        << "the send went out on a token the pause did not cancel";
    EXPECT_EQ(Scores("MightByTier").back(), 900);
    world.pause->OnApplicationPause(false);
    // Outlasts the delay of 2, so a leftover delayed send would add a third score.
    Seconds(3);
    EXPECT_EQ(Scores("MightByTier").size(), 2u) << "the delayed send was handed over, not repeated";
}

TEST_F(FollowersMightLeaderboardTests, AMightChangeBeforeTheSeasonEndsIsNotSent) {
    auto& board = Might();
    ChangeMight(900);
    // The season ends while the 900 is still waiting for its delay; neither it nor the later 950
    // may be sent, which leaves the start score alone.
    world.context.meta.Clock().Now = board.GroupData()->EndTime;
    Seconds(3);
    EXPECT_FALSE(board.IsActive()) << "the season's end disabled the board";
    ChangeMight(950);
    Seconds(3);
    EXPECT_EQ(Scores("MightByTier").size(), 1u);
}
