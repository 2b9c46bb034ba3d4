/*
 * Picks the concrete tracker from the wave's progress type and hands it the wave, the cancellation
 * token and the services that kind needs.
 */
#include "game/Battle/Run/WaveProgression/WaveProgressTrackerFactory.h"

#include "engine/core/Exceptions.h"
#include "engine/core/FrameLoop.h"
#include "engine/di/Container.h"
#include "game/Battle/Run/WaveProgression/ColliderBasedWaveProgressTracker.h"
#include "game/Battle/Run/WaveProgression/TimeBasedWaveProgressTracker.h"
#include "game/Battle/Run/WaveProgression/WaveProgressCompletion.h"

namespace game {

std::unique_ptr<IWaveProgressTracker> WaveProgressTrackerFactory::Create(
    const IdleWaveData& wave, engine::CancellationToken cancellation) {
    switch (wave.ProgressType) {
        case WaveProgressType::ByColliderPassed:
            return std::make_unique<ColliderBasedWaveProgressTracker>(wave, std::move(cancellation), _level);
        case WaveProgressType::ByTime:
            // Resolved in this branch alone, so creating a collider-based tracker does not need
            // these two services in the container.
            return std::make_unique<TimeBasedWaveProgressTracker>(
                wave, std::move(cancellation), _objectResolver.Resolve<WaveProgressCompletion>(),
                _objectResolver.Resolve<engine::FrameLoop>());
    }
    // Reached when the value matches no case; a new progress type needs its own case above.
    throw engine::ArgumentOutOfRangeException("ProgressType");
}

}  // namespace game
