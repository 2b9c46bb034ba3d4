#include "game/Core/Server/ServerManager.h"

#include "engine/core/Log.h"
#include "game/Core/Server/Data/ServerConfig.h"

namespace game {

// Without a connection to a server the client is never initialised.
bool ServerManager::Available() const {
    return _initialized && _serverConfig.UseServer();
}

engine::Task<bool> ServerManager::Save(std::vector<IStateWrapper*>, std::int64_t) {
    co_return false;
}

engine::Task<bool> ServerManager::Load() {
    engine::Log::Error("Try load from server but no available");
    co_return false;
}

}  // namespace game
