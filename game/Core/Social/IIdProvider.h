#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/async/Task.h"

namespace game {

// The player's id and nickname for every game-server call: a platform account or the device itself.
// One provider is chosen when the root scope is configured and lives for the whole run.
class IIdProvider {
public:
    using IdAndNickName = std::pair<std::optional<std::string>, std::optional<std::string>>;

    virtual ~IIdProvider() = default;
    // The automatic sign-in at start; true when the player is signed in.
    virtual engine::Task<bool> Initialize() = 0;
    // A sign-in the player started (from the sign-in error window).
    virtual engine::Task<bool> AuthenticateManually() = 0;
    // Signed in, or switched to the device identity.
    virtual bool Initialized() const = 0;
    // Both absent while nobody is signed in.
    virtual IdAndNickName GetIdAndNickName() const = 0;
    // From now on the device is the identity; providers without a platform account have nothing to do.
    virtual void SwitchToDeviceId() {}
};

}  // namespace game
