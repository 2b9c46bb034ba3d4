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

const IdleChapterData* IdleChapterConfig::GetChapterByIndex(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= Chapters.size()) return nullptr;
    return &Chapters[static_cast<std::size_t>(index)];
}

const IdleChapterData* IdleChapterConfig::TryGetNextChapter(std::int32_t index) const {
    const IdleChapterData* next = GetChapterByIndex(index + 1);
    return next && next->LevelData ? next : nullptr;
}

bool IdleChapterConfig::CheckChaptersTier(std::int32_t a, std::int32_t b) const {
    const IdleChapterData* first = GetChapterByIndex(a);
    const IdleChapterData* second = GetChapterByIndex(b);
    return first && second && first->DropsTier && second->DropsTier &&
           *first->DropsTier != *second->DropsTier;
}

bool MainChaptersConfig::CheckChaptersTier(std::int32_t a, std::int32_t b) const {
    const IdleChapterData* first = GetChapterByIndex(a);
    const IdleChapterData* second = GetChapterByIndex(b);
    return first && second && second->LevelData &&
           first->DropsTier.value_or(PartTier::Tier1) != second->DropsTier.value_or(PartTier::Tier1);
}

bool IdleChapterConfig::ShouldExitPlaymode(std::int32_t index) const {
    switch (ExitPlayModeCondition) {
        case ChapterExitCondition::ExitAfterEachChapter:
            return true;
        case ChapterExitCondition::ExitWhenTierChanged:
            return CheckChaptersTier(index, index + 1);
        case ChapterExitCondition::OnLoseOnly:
        default:
            return TryGetNextChapter(index) == nullptr;
    }
}

const std::string* IdleChapterConfig::GetSceneForTier(PartTier tier) const {
    for (const SceneForTier& entry : Scenes) {
        if (entry.Tier == tier) return &entry.Scene;
    }
    return nullptr;
}

const IdleChapterData* LinkedToProgressChaptersConfig::GetChapterByPlayerProgress(
    std::int32_t currentMainWave) const {
    for (const IdleChapterData& chapter : Chapters) {
        if (chapter.MinWave <= currentMainWave && currentMainWave <= chapter.MaxWave) return &chapter;
    }
    if (Chapters.empty() || Chapters.back().MaxWave >= currentMainWave) return nullptr;
    return &Chapters.back();
}

}  // namespace game
