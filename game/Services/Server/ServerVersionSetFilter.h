#pragma once

#include <string>
#include <utility>

#include "engine/rpc/RpcChannel.h"

namespace game {

// Stamps every call to the game server with the header "version" (the server settings' Version, not
// the application's).
class ServerVersionSetFilter {
public:
    explicit ServerVersionSetFilter(std::string version) : Version(std::move(version)) {}

    void SendAsync(engine::RpcCallOptions& options) const {
        options.headers.emplace_back("version", Version);
    }

    std::string Version;
};

}  // namespace game
