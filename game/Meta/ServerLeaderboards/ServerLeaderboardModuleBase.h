#pragma once

#include <string_view>

#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Meta/ServerLeaderboards/ServerLeaderboardModuleCore.h"

namespace game {

// A server leaderboard over its saved record TState (a ServerLeaderboardStateBase) and its configuration
// TConfig (a LeaderboardClientConfig). The configuration is checked when the board is made.
template <class TState, class TConfig>
class ServerLeaderboardModuleBase : public MetaModuleBase<TState>, public ServerLeaderboardModuleCore {
public:
    const TConfig& Config() const { return _boardConfig; }

protected:
    ServerLeaderboardModuleBase(LazyState<TState>& state, const TConfig& config,
                                ServerLeaderboardServices& services, const SpriteMap& spriteMap,
                                std::string_view moduleName)
        : MetaModuleBase<TState>(state, moduleName),
          ServerLeaderboardModuleCore(config, services, spriteMap),
          _boardConfig(config) {
        config.Validate();
    }

    ServerLeaderboardStateBase& BoardState() override { return this->State(); }

    const TConfig& _boardConfig;
};

}  // namespace game
