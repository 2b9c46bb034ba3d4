/*
 * Builds the surroundings a leaderboard board needs in a test: a fake server with a signed-in
 * player, a profile the test can change, a sprite map, resource definitions, and a record in its
 * own container. The world's constructor fills these in and ends by building the first board,
 * which stays idle until it is started. Calling Save and then Restart plays a relaunch: the record
 * goes through the serializer and a fresh board is built over the copy. References to the board or
 * its state are good until the next Restart.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/Meta/States/LazyState.h"
#include "game/Core/VantorServerShared/Services/ServiceContracts.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Meta/ServerLeaderboards/ILeaderboardPlayerSource.h"
#include "game/Meta/ServerLeaderboards/LeaderboardClientConfig.h"
#include "game/Meta/ServerLeaderboards/ServerLeaderboardModuleBase.h"
#include "game/Meta/ServerLeaderboards/ServerLeaderboardServices.h"
#include "game/Meta/ServerLeaderboards/ServerLeaderboardStateBase.h"
#include "game/Meta/ServerLeaderboards/SpriteMap.h"
#include "game/Progress/Customization/CustomizationModule.h"
#include "game/Services/Notifications/PauseListener.h"
#include "tests/game/Data/Support/RecordsInCode.h"
#include "tests/game/Services/Server/ServerTestContext.h"

namespace leaderboard_test {

// The followers group, its successor and the members of the fake server's leaderboard.json.
inline constexpr std::string_view FollowersGroup = "1b2c3d4e-5f60-4a7b-8c9d-0e1f2a3b4c5d";
inline constexpr std::string_view NextFollowersGroup = "2c3d4e5f-6071-4b8c-9dae-1f2a3b4c5d6e";

inline std::string Path(std::string_view path) {
    return std::string(path);
}

// The player as a test sets it; a profile that throws stands for a fault inside a poll.
class FakePlayer final : public game::ILeaderboardPlayerSource {
public:
    std::string PlayerName() override { return "Me"; }
    // The one method that fails when broken is set; the other getters keep answering, so the fault
    // strikes where a poll reads the profile.
    game::PlayerInfoShared PlayerInfo() override {
        if (broken) throw engine::InvalidOperationException("the profile is broken");
        return {"Me", "avatar-1", "frame-1"};
    }
    // The first number follows the tier field, so a test that changes the tier also changes the
    // grouping sent. The second stays at 12.
    game::GroupingParams Grouping() override { return {static_cast<std::int32_t>(tier), 12}; }
    game::PartTier CurrentTier() override { return tier; }
    const game::AvatarDefinition* CurrentAvatar() override { return &avatar; }
    const game::FrameDefinition* CurrentFrame() override { return &frame; }
    // The id is ignored and the same avatar is returned for each member. The pointer refers to a
    // field, so it is valid as long as the player object lives.
    const game::AvatarDefinition* GetAvatar(std::string_view) override { return &avatar; }
    const game::FrameDefinition* GetFrame(std::string_view) override { return &frame; }

    game::PartTier tier = game::PartTier::Tier3;
    bool broken = false;
    game::AvatarDefinition avatar;
    game::FrameDefinition frame;
};

using TestState = game::ByTierFollowersServerLeaderboardState;

// A board of the fake server's "Followers" type over the base alone.
class TestBoard final : public game::ServerLeaderboardModuleBase<TestState, game::LeaderboardClientConfig> {
public:
    TestBoard(game::LazyState<TestState>& state, const game::LeaderboardClientConfig& config,
              game::ServerLeaderboardServices& services, const game::SpriteMap& sprites)
        : ServerLeaderboardModuleBase(state, config, services, sprites, "TestBoard") {}

    std::string_view Type() const override { return "Followers"; }
    std::string_view AnalyticsEventName() const override { return "LeaderboardStatus"; }
    // Feeds the score sent on joining a group. With the default of 40 the server receives 40.
    std::int64_t GetStartPlayerPoints() override { return startPoints; }

    std::int64_t startPoints = 40;
};

// The fake server signed in as "player-1", the game clock at the real time (the server's seasons follow
// it), the board's record in a container of its own, and the board.
class ServerLeaderboardTestWorld {
public:
    ServerLeaderboardTestWorld() {
        context.meta.Clock().Now = engine::Clock::UtcNow();
        context.SignIn("player-1");
        records.Add(game::CrystalsResource{});
        records.Add(game::CoinsResource{});
        // The tests' waits are chosen around these 3 seconds: 2.5 s stays below one interval, 3.5
        // s and 4 s go past it. Changing the value means changing those waits.
        config.updateInterval = 3;
        config.SetAssetName("TestLeaderboardClientConfig");
        auto gold = std::make_shared<engine::Sprite>();
        gold->name = "Prize_Gold";
        gold->texture = "Icons";
        // A copy of the gold sprite, so the texture is shared and the name alone differs.
        auto silver = std::make_shared<engine::Sprite>(*gold);
        silver->name = "Prize_Silver";
        sprites.Sprites = {{"gold", gold}, {"silver", silver}};
        // A plain pointer, since the component belongs to its scene object and not to this world.
        pause = &engine::SceneObject::Create("PauseManager").AddComponent<game::PauseListener>();
        services = std::make_unique<game::ServerLeaderboardServices>(
            player, context.meta.Clock(), context.Manager(), context.meta.Analytics(), *pause,
            records.Provider());
        // Has to come last, because Restart dereferences the services made just above.
        Restart();
    }

    // A new board over the same record, as the next launch makes it.
    TestBoard& Restart() {
        // The old board goes first: it was built over the lazy state, which in turn was built over
        // the container, and both are replaced below.
        if (board) board->Dispose();
        board.reset();
        engine::ContainerBuilder builder;
        // The container gets a copy of the saved record. Changes the board makes stay in that copy
        // until Save, so restarting without saving drops them.
        builder.RegisterInstance(std::make_unique<TestState>(saved));
        stateScope = builder.Build();
        lazy = std::make_unique<game::LazyState<TestState>>(*stateScope);
        board = std::make_unique<TestBoard>(*lazy, config, *services, sprites);
        return *board;
    }
    // The record as the save writes it, read back (what a restart finds).
    void Save() {
        auto& serializer = context.meta.Serializer();
        // A full round trip through the serializer instead of a plain copy, so a field that is not
        // written is missing after the restart just as it would be for a player.
        saved = serializer.Deserialize<TestState>(serializer.Serialize(board->State()));
    }
    TestState& State() { return board->State(); }

    // Runs frames until the condition holds or the time is up, and returns whether it held. A
    // condition that stays false turns it into a plain wait.
    bool Until(const std::function<bool()>& done, double seconds = 10) {
        return context.world.FramesUntil(done, seconds);
    }
    std::size_t CallsTo(std::string_view path) { return context.server.CallsTo(Path(path)).size(); }
    // Joins the followers group after a start.
    void Join() {
        board->Start();
        // Meant for a record with no periods yet, as it waits for the count to be exactly 1. The
        // result is dropped, so a join that never happens shows up in the checks that follow.
        Until([&] { return board->IsActive() && State().periodCount == 1 && !Scores().empty(); });
    }
    std::vector<float> Scores() { return context.server.ScoresReceived("Followers"); }

    // Members are destroyed in reverse order, so the board goes before the lazy state, the
    // container, the services and this context. Keep the order when adding a member the board
    // refers to.
    server_test_support::ServerTestContext context;
    economy_test::RecordsInCode records;
    game::LeaderboardClientConfig config;
    game::SpriteMap sprites;
    FakePlayer player;
    game::PauseListener* pause = nullptr;
    std::unique_ptr<game::ServerLeaderboardServices> services;
    TestState saved;
    std::unique_ptr<engine::Container> stateScope;
    std::unique_ptr<game::LazyState<TestState>> lazy;
    std::unique_ptr<TestBoard> board;
};

}  // namespace leaderboard_test
