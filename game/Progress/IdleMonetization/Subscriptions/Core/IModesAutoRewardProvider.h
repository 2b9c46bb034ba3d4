#pragma once

namespace game {

// The subscription that lets the challenge modes sweep a passed level without a battle.
class IModesAutoRewardProvider {
public:
    virtual ~IModesAutoRewardProvider() = default;
    // True while the speedy pass is active.
    virtual bool Active() const = 0;
};

}  // namespace game
