#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Data/LevelMode.h"
#include "game/Progress/LevelPassStatistic/LevelPassEvents.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticState.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"

namespace game {

// The record of the player's progress: the highest wave per mode, the wins per level and the best
// collected main resource per mode. The battle run reports to it; unlock conditions, scaling, initial
// resources and the advisor read it.
class LevelPassStatisticModule : public MetaModuleBase<LevelPassStatisticState>, public ILevelPassStatistic {
public:
    using Interfaces = engine::TypeList<IModule, ILevelPassStatistic>;
    using Dependencies =
        engine::TypeList<LazyState<LevelPassStatisticState>&, engine::IPublisher<NewWaveReachedEvent>&,
                         engine::IPublisher<LevelPassedEvent>&>;

    LevelPassStatisticModule(LazyState<LevelPassStatisticState>& state,
                             engine::IPublisher<NewWaveReachedEvent>& newWaveReached,
                             engine::IPublisher<LevelPassedEvent>& levelPassed);

    // Records a reached wave; only a higher one (or a mode's first report) is stored and published.
    void OnWaveStart(LevelMode levelMode, std::int32_t wave);
    // The highest wave index reached + 1: 1 for a mode never played (its key is then stored with 0).
    std::int32_t WavesCount(LevelMode levelMode);
    // The same count for readers of the interface, which leave the record as it is.
    int WavesCount(LevelMode levelMode) const override;
    // Counts a win of level `lvl` under its key (with "#" and the stars when starsCount is not 0), and
    // publishes it unless `silence`.
    void OnLevelWin(const std::string& lvl, std::int32_t starsCount, bool silence);
    // The stored wins of the level under that star count's key; 0 when none.
    std::int32_t WinCount(std::string_view lvl, std::int32_t starsCount) const;
    // Keeps the most collected in one run of the mode.
    void SaveResourceCollectedInLevelMode(LevelMode levelMode, std::int32_t count);
    // 0 when none (the key is then stored with 0).
    std::int32_t GetResourceCollectedInLevelMode(LevelMode levelMode);
    // The mode's name followed by "Res".
    static std::string GetKey(LevelMode levelMode);

private:
    static std::string LevelKey(std::string_view lvl, std::int32_t starsCount);

    engine::IPublisher<NewWaveReachedEvent>& _newWaveReached;
    engine::IPublisher<LevelPassedEvent>& _levelPassed;
};

}  // namespace game
