#pragma once

namespace game {

// The save a pause window starts when the player leaves the run: written on the device at once, not
// awaited.
class IPauseSaves {
public:
    virtual ~IPauseSaves() = default;
    virtual void StartLocalSave() = 0;
};

}  // namespace game
