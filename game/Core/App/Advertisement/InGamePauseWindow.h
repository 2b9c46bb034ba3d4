#pragma once

namespace game {

class UiWindowType;

// The window an ad in a battle leaves open behind it, so the battle stays paused until the player
// continues. Registered by the battle's pause windows, which sit above the advertisement services.
struct InGamePauseWindow {
    const UiWindowType* Type = nullptr;
};

}  // namespace game
