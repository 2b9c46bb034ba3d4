/*
 * Multiplies an amount by the whole-number follower count configured for the player's highest main
 * chapter, or for the nearest listed chapter below it.
 */
#include "game/Progress/GameResources/ResourceScaling/ResScalerFollowersByLeaderboard.h"

#include <cmath>

#include "game/Progress/LevelPassStatistic/ChapterPassModule.h"

namespace game {

void ResScalerFollowersByLeaderboard::Scale(double& count) {
    const std::int32_t current = _chapterPassModule.GetCurrentMaxChapterNumber(LevelMode::Main);
    const FollowersPerChapter* best = nullptr;
    for (const FollowersPerChapter& entry : _config.FollowersPerChapters) {
        // The entries need no order: with chapters 5, 1, 3 and a current chapter of 4, entry 3
        // wins.
        if (entry.ChapterNumber <= current && (!best || entry.ChapterNumber > best->ChapterNumber))
            best = &entry;
    }
    // Checked at start: an entry for chapter 1 or below exists.
    count *= std::floor(best->Followers);
}

}  // namespace game
