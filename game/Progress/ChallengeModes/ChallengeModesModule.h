#pragma once

#include <cstdint>

#include "engine/di/TypeList.h"
#include "game/Data/LevelMode.h"

namespace game {

class IChallengeStatisticModule;
class IdleChapterConfig;
class LoadingConfig;

// The challenge modes, so far what a run's start asks of them: which chapter of the mode's list a
// level plays.
class ChallengeModesModule {
public:
    using Dependencies = engine::TypeList<const LoadingConfig&, IChallengeStatisticModule*>;

    // Without the statistics no level counts as passed.
    explicit ChallengeModesModule(const LoadingConfig& loadingConfig,
                                  IChallengeStatisticModule* statistics = nullptr);

    // For a mode whose chapters are a challenge list: level - 1 for a level above 0, else the highest
    // passed level - 1 (-1 while none was passed); true. Any other mode, a negative level or a mode
    // without chapters: index 0 and false.
    bool TryGetModeChapterIndex(LevelMode mode, std::int32_t& index, std::int32_t lvl) const;
    // The number of levels of a challenge list; -1 for any other mode.
    std::int32_t GetChallengeMaxLevel(LevelMode mode) const;

private:
    // The mode's chapter list, or null: a mode without one is no challenge here.
    const IdleChapterConfig* FindChaptersConfig(LevelMode mode) const;
    // The best level of the mode passed so far, from the challenge statistics.
    std::int32_t MaxPassedLvl(LevelMode mode) const;

    const LoadingConfig& _loadingConfig;
    IChallengeStatisticModule* _statistics;
};

}  // namespace game
