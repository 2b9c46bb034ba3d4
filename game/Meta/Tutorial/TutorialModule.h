#pragma once

#include <cstdint>

namespace game {

// The tutorials' saved steps, as the unlock conditions read them.
class TutorialModule {
public:
    virtual ~TutorialModule() = default;
    // The saved step of tutorial `tutorNumber`; 0 when none is stored.
    virtual std::int32_t GetStep(std::int32_t tutorNumber) = 0;
    // Whether the game restarts straight into the first battle (the tutorial lock is not unlocked yet).
    // The installation without tutorials never does.
    virtual bool ShouldRestartGame() { return false; }
};

}  // namespace game
