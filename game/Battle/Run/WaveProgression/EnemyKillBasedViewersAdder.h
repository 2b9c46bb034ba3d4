#pragma once

#include <cstdint>

#include "game/Battle/Run/WaveProgression/ViewersAdderBase.h"
#include "game/Utils/Event.h"

namespace game {

class EnemiesContainer;

// The wave's viewers shared among its enemies: each removal from the registry adds one share.
class EnemyKillBasedViewersAdder final : public ViewersAdderBase {
public:
    EnemyKillBasedViewersAdder(const IdleWaveData& waveData, engine::CancellationToken token,
                               ViewersController& controller, IPlayer& player,
                               EnemiesContainer& enemiesContainer);
    void StartAddingViewers() override;
    void Dispose() override { _removedSub.Dispose(); }

private:
    EnemiesContainer& _enemiesContainer;
    float _viewersPerKill = 0;
    Event<std::int32_t>::Subscription _removedSub;
};

}  // namespace game
