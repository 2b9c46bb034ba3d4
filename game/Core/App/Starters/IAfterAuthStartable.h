#pragma once

namespace game {

// A service that must not start before the player has signed in: started after sign-in and the
// reconciliation of the saves (or right after the root scope is built when the game server is off),
// instead of at the container's start.
class IAfterAuthStartable {
public:
    virtual ~IAfterAuthStartable() = default;
    virtual void Start() = 0;
};

}  // namespace game
