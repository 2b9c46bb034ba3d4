#pragma once

namespace game {

// A meta module that acts every frame after sign-in; the Ticker calls it.
class ITickableWrapper {
public:
    virtual ~ITickableWrapper() = default;
    virtual void Tick() = 0;
};

}  // namespace game
