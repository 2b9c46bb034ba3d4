/*
 * Finds the current campaign chapter by walking the list in order and stopping at the first level
 * without a win under its plain key, the one without stars.
 */
#include "game/Progress/LevelPassStatistic/MainChapterProgress.h"

#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/Idle/Chapters/IdleChapterData.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"

namespace game {

const MainChapterData* MainChapterProgress::CurrentChapter(const MainChaptersConfig& chapters,
                                                           const LevelPassStatisticModule& statistic) {
    const MainChapterData* last = nullptr;
    for (const MainChapterData& chapter : chapters.Chapters) {
        if (!chapter.LevelData) continue;
        if (statistic.WinCount(chapter.GetLevelName(), 0) == 0) return &chapter;
        // Remembers the latest won chapter as the answer for a finished campaign.
        last = &chapter;
    }
    return last;
}

}  // namespace game
