#include "game/Data/Idle/Chapters/IdleChapterConfig.h"

#include <algorithm>

namespace game {

const IdleChapterData* IdleChapterConfig::GetChapterByWaveIndex(std::int32_t wave,
                                                                std::int32_t& index) const {
    const IdleChapterData* last = nullptr;
    std::int32_t position = -1;
    std::int64_t total = 0;
    for (const IdleChapterData& chapter : Chapters) {
        if (!chapter.LevelData) continue;
        ++position;
        last = &chapter;
        total += chapter.WavesCount();
        if (total > wave) {
            index = position;
            return &chapter;
        }
    }
    index = std::max(position, 0);
    return last;
}

std::int32_t IdleChapterConfig::GetWavesCountWhenChapterCompleted(std::int32_t chapterCount) const {
    std::int32_t total = 0;
    const std::size_t count = std::min(Chapters.size(), static_cast<std::size_t>(std::max(chapterCount, 0)));
    for (std::size_t i = 0; i < count; ++i) total += Chapters[i].WavesCount();
    return total;
}

std::int32_t IdleChapterConfig::GetWavesCountWhenChapterCompleted(const IdleChapterData& chapter) const {
    std::int32_t total = 0;
    for (const IdleChapterData& entry : Chapters) {
        total += entry.WavesCount();
        if (&entry == &chapter) break;
    }
    return total;
}

}  // namespace game
