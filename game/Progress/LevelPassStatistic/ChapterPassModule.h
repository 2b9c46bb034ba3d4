#pragma once

#include <cstdint>
#include <utility>

#include "engine/di/TypeList.h"
#include "game/Data/Idle/Chapters/IdleChapterData.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/Idle/Parts/TiersVisualConfig.h"
#include "game/Data/LevelMode.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"

namespace game {

class LevelPassStatisticModule;

// Chapter questions over the level statistics: whether a chapter is complete, which is current, which
// part tier the current chapter drops. Chapter numbers are 1-based.
class ChapterPassModule {
public:
    using Dependencies = engine::TypeList<LevelPassStatisticModule&, LoadingConfig&, TiersVisualConfig&>;

    ChapterPassModule(LevelPassStatisticModule& levelPassStatistic, LoadingConfig& loadingConfig,
                      TiersVisualConfig& tiersVisualConfig);

    // Complete when a wave at or past the first wave after chapter `number` of the mode was reached.
    // Throws InvalidOperationException "Chapter number must be > 0" for a number below 1.
    bool IsChapterComplete(std::int32_t number, LevelMode levelMode);
    // The same for a chapter record, counted over the main chapters (all of them when it is not one).
    bool IsChapterComplete(const IdleChapterData& chapter, LevelMode levelMode);
    // The first chapter not complete in the mode, counted over the main chapters; their count when all
    // are complete.
    std::int32_t GetFirstUncompletedChapter(LevelMode levelMode);
    std::int32_t GetCurrentMaxChapterNumber(LevelMode levelMode) {
        return GetFirstUncompletedChapter(levelMode);
    }
    // For a progression mode the drops tier of the first chapter whose level was never won without stars,
    // else of the last chapter with a level; Tier1 for every other mode.
    PartTier GetCurrentTier(LevelMode levelMode);
    // (tier of the last complete main chapter, tier of the first incomplete one).
    std::pair<PartTier, PartTier> GetTierTransition(LevelMode levelMode);
    // The visual of the current main tier, or null.
    const TierVisual* GetCurrentTierVisual();

private:
    LevelPassStatisticModule& _levelPassStatistic;
    LoadingConfig& _loadingConfig;
    TiersVisualConfig& _tiersVisualConfig;
};

}  // namespace game
