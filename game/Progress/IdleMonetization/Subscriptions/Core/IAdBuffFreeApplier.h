#pragma once

namespace game {

// The subscription that makes the ad buffs free of ads.
class IAdBuffFreeApplier {
public:
    virtual ~IAdBuffFreeApplier() = default;
    // True while the speedy pass is active.
    virtual bool Active() const = 0;
};

}  // namespace game
