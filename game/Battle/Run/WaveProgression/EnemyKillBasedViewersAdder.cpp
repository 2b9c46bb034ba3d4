/*
 * Splits the wave's viewers evenly over its total enemy count when built, then adds one share for
 * each removal the enemies container reports. With 100 viewers and 20 enemies, a removal is worth
 * 5 before modifiers.
 */
#include "game/Battle/Run/WaveProgression/EnemyKillBasedViewersAdder.h"

#include "game/Battle/RunRecord/ViewersController.h"
#include "game/Battle/Units/EnemiesContainer.h"

namespace game {

EnemyKillBasedViewersAdder::EnemyKillBasedViewersAdder(const IdleWaveData& waveData,
                                                       engine::CancellationToken token,
                                                       ViewersController& controller, IPlayer& player,
                                                       EnemiesContainer& enemiesContainer)
    : ViewersAdderBase(waveData, std::move(token), controller, player),
      _enemiesContainer(enemiesContainer),
      _viewersPerKill(static_cast<float>(waveData.Viewers) / static_cast<float>(waveData.TotalEnemyCount)) {}

// Removals before this call add nothing. The modifiers are applied at each removal, so a change
// during the wave affects the later shares.
void EnemyKillBasedViewersAdder::StartAddingViewers() {
    _removedSub = _enemiesContainer.OnEnemyRemoved.Subscribe(
        [this](std::int32_t) { Viewers.AddViewers(Modified(_viewersPerKill)); });
}

}  // namespace game
