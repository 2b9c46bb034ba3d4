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

    // Whether the tutorial was finished; not saved: set after each sign-in from the tutorial lock, and
    // once the lock opens.
    bool IsTutorComplete() const { return _isTutorComplete; }
    void SetIsTutorComplete(bool value) { _isTutorComplete = value; }

private:
    bool _isTutorComplete = false;
};

}  // namespace game
