#pragma once

namespace game {

// The subscription that opens auto play.
class IAutoPlayProvider {
public:
    virtual ~IAutoPlayProvider() = default;
    // True while the speedy pass is active.
    virtual bool Active() const = 0;
};

}  // namespace game
