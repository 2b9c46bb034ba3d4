#pragma once

#include <memory>

#include "engine/core/CancellationToken.h"
#include "engine/di/TypeList.h"
#include "game/Battle/Run/WaveProgression/IWaveProgressTracker.h"
#include "game/Data/LevelData/IdleWaveData.h"

namespace engine {
class Container;
}

namespace game {

class Level;

// Makes a wave's progress tracker by its progress type.
class WaveProgressTrackerFactory {
public:
    using Dependencies = engine::TypeList<Level&, engine::Container&>;
    WaveProgressTrackerFactory(Level& level, engine::Container& objectResolver)
        : _level(level), _objectResolver(objectResolver) {}

    // Throws ArgumentOutOfRangeException for an unknown progress type.
    std::unique_ptr<IWaveProgressTracker> Create(const IdleWaveData& wave,
                                                 engine::CancellationToken cancellation);

private:
    Level& _level;
    engine::Container& _objectResolver;
};

}  // namespace game
