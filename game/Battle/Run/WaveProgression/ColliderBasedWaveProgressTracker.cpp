/*
 * Counts the level's passed sections from construction on and completes the wave once the count
 * reaches the wave's duration. Progress goes straight from 0 to 1, with no steps reported between.
 */
#include "game/Battle/Run/WaveProgression/ColliderBasedWaveProgressTracker.h"

#include "engine/async/WaitUntil.h"
#include "game/Battle/LevelSpace/Level.h"

namespace game {

ColliderBasedWaveProgressTracker::ColliderBasedWaveProgressTracker(const IdleWaveData& waveData,
                                                                   engine::CancellationToken token,
                                                                   Level& level)
    : WaveProgressTrackerBase(waveData, std::move(token)), _level(level) {
    _sectionSub = level.OnSectionPassed.Subscribe([this] { ++_passedSections; });
}

engine::Task<void> ColliderBasedWaveProgressTracker::WaitForWaveCompletion() {
    UpdateProgress(0);
    // With a duration of 3 the wait ends on the third section; cancellation ends it too, without
    // throwing.
    co_await engine::WaitUntil([this] { return static_cast<float>(_passedSections) >= WaveData.Duration; },
                               Token)
        .SuppressCancellationThrow();
    UpdateProgress(1);
}

}  // namespace game
