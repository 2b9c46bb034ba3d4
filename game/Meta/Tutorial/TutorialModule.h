#pragma once

#include <cstdint>
#include <functional>
#include <utility>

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

    // Whether the custom events' tutorial gate is open, asked anew each time; closed until the root hands
    // the gate over after sign-in.
    bool IsTutorCompleteForCustomEvent() const { return _customEventGate && _customEventGate(); }
    void SetCustomEventGate(std::function<bool()> gate) { _customEventGate = std::move(gate); }

private:
    bool _isTutorComplete = false;
    std::function<bool()> _customEventGate;
};

}  // namespace game
