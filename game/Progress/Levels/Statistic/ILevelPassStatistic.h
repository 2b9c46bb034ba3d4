#pragma once

#include <cstdint>

#include "game/Data/LevelMode.h"

namespace game {

// The best waves reached per level mode.
class ILevelPassStatistic {
public:
    virtual ~ILevelPassStatistic() = default;
    // The highest wave index reached in the mode + 1 (1 for a mode never played).
    virtual int WavesCount(LevelMode mode) const = 0;
};

// The battle runs counted over the installation.
class IRunsStatistic {
public:
    virtual ~IRunsStatistic() = default;
    // The number of runs started.
    virtual int GetRunsCount() const = 0;
    // The number of runs finished.
    virtual std::int32_t GetFinishedRunsCount() const = 0;
    // The speed-runs counter.
    virtual std::int32_t GetSpeedRunsCount() const = 0;
};

// Marks the scope component of a battle scene, and the kinds derived from it.
class IBattleScope {
public:
    virtual ~IBattleScope() = default;
};

}  // namespace game
