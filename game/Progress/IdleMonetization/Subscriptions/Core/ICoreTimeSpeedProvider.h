#pragma once

namespace game {

// A source of a battle speed the speed button offers (a subscription, the ad speed-up).
class ICoreTimeSpeedProvider {
public:
    virtual ~ICoreTimeSpeedProvider() = default;
    // The speed factor it offers now; 1 when it offers none.
    virtual float Speed() const = 0;
};

}  // namespace game
