/*
 * Builds the progress tracker that fits a wave's ProgressType and hands it to the caller, who owns
 * it.
 */
#include "game/Levels/WaveProgression/WaveProgressTrackerFactory.h"

#include "engine/core/Exceptions.h"
#include "engine/core/FrameLoop.h"
#include "engine/di/Container.h"
#include "game/Levels/WaveProgression/ColliderBasedWaveProgressTracker.h"
#include "game/Levels/WaveProgression/TimeBasedWaveProgressTracker.h"
#include "game/Levels/WaveProgression/WaveProgressCompletion.h"

namespace game {

std::unique_ptr<IWaveProgressTracker> WaveProgressTrackerFactory::Create(
    const IdleWaveData& wave, engine::CancellationToken cancellation) {
    switch (wave.ProgressType) {
        case WaveProgressType::ByColliderPassed:
            return std::make_unique<ColliderBasedWaveProgressTracker>(wave, std::move(cancellation), _level);
        case WaveProgressType::ByTime:
            // Only the timed tracker needs the completion helper and the frame loop, so they are
            // resolved in this branch alone.
            return std::make_unique<TimeBasedWaveProgressTracker>(
                wave, std::move(cancellation), _objectResolver.Resolve<WaveProgressCompletion>(),
                _objectResolver.Resolve<engine::FrameLoop>());
    }
    // Reached for a value outside the two cases, so the caller never receives a null tracker.
    throw engine::ArgumentOutOfRangeException("ProgressType");
}

}  // namespace game
