#pragma once

namespace game {

class ChestResourceData;
struct ChestState;

// What the home screen's chest widgets ask of the chest window and the speed-ups, which are built
// above them: whether a speed-up can be used now, and the chest window of a chest still counting down.
class IChestWindowService {
public:
    virtual ~IChestWindowService() = default;
    // An ad speed-up is offered or free hours are left.
    virtual bool CanSpeedUp() const = 0;
    // Shows the chest window for this queued chest (replacing the one shown).
    virtual void ShowChestWindow(const ChestState& chest, const ChestResourceData& data) = 0;
    // Hides the chest window when one is shown.
    virtual void HideChestWindow() = 0;
};

}  // namespace game
