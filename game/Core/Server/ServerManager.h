#pragma once

#include <cstdint>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Core/SaveLoad/ISaveProvider.h"

namespace game {

class ServerConfig;

// The one client of the game server. This build has no server connection: the client is never
// initialised, so it is never available and every call answers failure (the game runs on its local
// saves alone, as with the server switched off by its setting).
class ServerManager : public ISaveProvider {
public:
    using Interfaces = engine::TypeList<ISaveProvider>;
    using Dependencies = engine::TypeList<ServerConfig&>;
    explicit ServerManager(ServerConfig& serverConfig) : _serverConfig(serverConfig) {}

    // Signed in, switched on, initialised and with internet reachability; read anew on every call.
    virtual bool Available() const;
    // The last sign-in call answered success.
    bool InitDone() const { return _initDone; }

    // Uploads every record; false when the server is not available.
    engine::Task<bool> Save(std::vector<IStateWrapper*> states, std::int64_t saveNumber) override;
    // Replaces the save folder with the server's copy; false when the server is not available.
    engine::Task<bool> Load() override;

private:
    ServerConfig& _serverConfig;
    bool _initialized = false;
    bool _initDone = false;
};

}  // namespace game
