#pragma once

#include <cstdint>
#include <string>

#include "engine/async/ReactiveSubscription.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/IDisposable.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Starters/IAfterAuthStartable.h"

namespace game {

class CustomizationModule;
class PlayerInfoModule;
class ServerManager;

// Keeps the player's name, avatar and frame on the server leaderboards current: each later change of
// one of them sends the three as they are then. Nothing is queued or retried; the next change sends
// again.
class ServerHelper final : public IAfterAuthStartable, public engine::IDisposable {
public:
    using Interfaces = engine::TypeList<IAfterAuthStartable, engine::IDisposable>;
    using Dependencies = engine::TypeList<ServerManager&, CustomizationModule&, PlayerInfoModule&>;

    ServerHelper(ServerManager& serverManager, CustomizationModule& customizationModule,
                 PlayerInfoModule& playerInfoModule);
    ~ServerHelper() override;

    void Start() override {}
    void OnNameChanged(const std::string& name);
    void UpdateLeaderboardPlayerInfo();
    // Cancels a call still in flight and ends the subscriptions.
    void Dispose() override;

private:
    ServerManager& _serverManager;
    CustomizationModule& _customizationModule;
    PlayerInfoModule& _playerInfoModule;
    engine::CancellationTokenSource _cts;
    engine::ReactiveSubscription _avatarSubscription;
    engine::ReactiveSubscription _frameSubscription;
    std::uint64_t _nameHandler = 0;
    bool _disposed = false;
};

}  // namespace game
