#pragma once

#include <cstdint>

#include "game/Battle/Run/WaveProgression/WaveProgressTrackerBase.h"

namespace game {

class Level;

// Progress by level sections passed: the wave's duration counts sections.
class ColliderBasedWaveProgressTracker final : public WaveProgressTrackerBase {
public:
    ColliderBasedWaveProgressTracker(const IdleWaveData& waveData, engine::CancellationToken token,
                                     Level& level);

    engine::Task<void> WaitForWaveCompletion() override;
    void Dispose() override { _sectionSub.Dispose(); }

private:
    // The level whose sections are counted; the subscription to its sections does the counting.
    [[maybe_unused]] Level& _level;
    std::int32_t _passedSections = 0;
    Event<>::Subscription _sectionSub;
};

}  // namespace game
