#pragma once

#include <memory>

#include "engine/core/CancellationToken.h"
#include "engine/di/TypeList.h"
#include "game/Battle/Run/WaveProgression/ViewersAdderBase.h"
#include "game/Data/LevelData/IdleWaveData.h"

namespace game {

class EnemiesContainer;
class LazyPlayer;

// Makes a wave's viewers adder: by time for waves over time, by kills for waves of sections.
class ViewersAdderFactory {
public:
    using Dependencies = engine::TypeList<ViewersController&, EnemiesContainer&, LazyPlayer&>;
    ViewersAdderFactory(ViewersController& viewersController, EnemiesContainer& enemiesContainer,
                        LazyPlayer& player)
        : _viewersController(viewersController), _enemiesContainer(enemiesContainer), _playerCore(player) {}

    // Throws ArgumentOutOfRangeException for an unknown progress type.
    std::unique_ptr<ViewersAdderBase> Create(const IdleWaveData& wave,
                                             engine::CancellationToken cancellation);

private:
    ViewersController& _viewersController;
    EnemiesContainer& _enemiesContainer;
    LazyPlayer& _playerCore;
};

}  // namespace game
