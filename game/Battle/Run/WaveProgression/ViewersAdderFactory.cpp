/*
 * Chooses the way a wave's viewers are added from its progress type and gives the caller ownership
 * of the new adder. The player is taken from its lazy holder at each creation, not when the
 * factory is built.
 */
#include "game/Battle/Run/WaveProgression/ViewersAdderFactory.h"

#include "engine/core/Exceptions.h"
#include "game/Battle/Run/WaveProgression/EnemyKillBasedViewersAdder.h"
#include "game/Battle/Run/WaveProgression/TimeBasedViewersAdder.h"
#include "game/Battle/Units/LazyPlayer.h"

namespace game {

// The adder keeps a reference to the wave, so the wave data must outlive it.
std::unique_ptr<ViewersAdderBase> ViewersAdderFactory::Create(const IdleWaveData& wave,
                                                              engine::CancellationToken cancellation) {
    switch (wave.ProgressType) {
        case WaveProgressType::ByColliderPassed:
            return std::make_unique<EnemyKillBasedViewersAdder>(
                wave, std::move(cancellation), _viewersController, _playerCore.Value(), _enemiesContainer);
        case WaveProgressType::ByTime:
            return std::make_unique<TimeBasedViewersAdder>(wave, std::move(cancellation), _viewersController,
                                                           _playerCore.Value());
    }
    throw engine::ArgumentOutOfRangeException("ProgressType");
}

}  // namespace game
