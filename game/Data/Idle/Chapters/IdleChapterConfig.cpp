/*
 * Answers the questions a run asks of its chapter list: which chapter a global wave falls in, how
 * many waves lie behind a chapter, what comes next and when to leave. The queries go through
 * AllChapters, so they work for every kind of list; only the lookup by player progress reads its
 * own typed vector. Chapters are identified by address, so callers must pass references into the
 * config's own list.
 */
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"

#include <algorithm>

namespace game {

std::int32_t IdleChapterList::IndexOf(const IdleChapterData& chapter) const {
    for (std::size_t i = 0; i < _size; ++i) {
        // Compares addresses, so a copy of a chapter is not found even if its contents are equal.
        if (&(*this)[i] == &chapter) return static_cast<std::int32_t>(i);
    }
    return -1;
}

std::vector<std::string> IdleChapterConfig::Dependencies() const {
    std::vector<std::string> names;
    for (const IdleChapterData& chapter : AllChapters()) {
        const auto* collector = dynamic_cast<const IAssetDependenciesCollector*>(chapter.LevelData.TryGet());
        // Also skips a chapter whose level data is absent, since casting null gives null.
        if (collector == nullptr) continue;
        std::vector<std::string> own = collector->Dependencies();
        names.insert(names.end(), own.begin(), own.end());
    }
    return names;
}

// With chapters of 10 and 5 waves, wave 9 gives position 0, wave 10 gives position 1, and wave 15
// stays on the last. The position skips chapters without level data, so it can differ from the one
// GetChapterByIndex takes.
const IdleChapterData* IdleChapterConfig::GetChapterByWaveIndex(std::int32_t wave,
                                                                std::int32_t& index) const {
    const IdleChapterData* last = nullptr;
    std::int32_t position = -1;
    std::int64_t total = 0;
    for (const IdleChapterData& chapter : AllChapters()) {
        if (!chapter.LevelData) continue;
        ++position;
        last = &chapter;
        total += chapter.GetWavesCount();
        if (total > wave) {
            index = position;
            return &chapter;
        }
    }
    // Without any playable chapter the position is still set, to 0, beside the null result.
    index = std::max(position, 0);
    return last;
}

std::int32_t IdleChapterConfig::GetWavesCountWhenChapterCompleted(std::int32_t chapterCount) const {
    const IdleChapterList chapters = AllChapters();
    std::int32_t total = 0;
    // Negative counts are raised to 0 before the cast, which would otherwise turn them into huge
    // sizes; counts past the end cover the whole list.
    const std::size_t count = std::min(chapters.size(), static_cast<std::size_t>(std::max(chapterCount, 0)));
    for (std::size_t i = 0; i < count; ++i) total += chapters[i].GetWavesCount();
    return total;
}

std::int32_t IdleChapterConfig::GetWavesCountWhenChapterCompleted(const IdleChapterData& chapter) const {
    std::int32_t total = 0;
    for (const IdleChapterData& entry : AllChapters()) {
        total += entry.GetWavesCount();
        if (&entry == &chapter) break;
    }
    return total;
}

const IdleChapterData* IdleChapterConfig::GetChapterByIndex(std::int32_t index) const {
    const IdleChapterList chapters = AllChapters();
    // The sign is tested first, as a negative index would not survive the unsigned comparison.
    if (index < 0 || static_cast<std::size_t>(index) >= chapters.size()) return nullptr;
    return &chapters[static_cast<std::size_t>(index)];
}

const IdleChapterData* IdleChapterConfig::TryGetNextChapter(std::int32_t index) const {
    const IdleChapterData* next = GetChapterByIndex(index + 1);
    return next && next->LevelData ? next : nullptr;
}

bool IdleChapterConfig::CheckChaptersTier(std::int32_t a, std::int32_t b) const {
    const IdleChapterData* first = GetChapterByIndex(a);
    const IdleChapterData* second = GetChapterByIndex(b);
    if (first == nullptr || second == nullptr) return false;
    const std::optional<PartTier> firstTier = first->GetDropsTier();
    const std::optional<PartTier> secondTier = second->GetDropsTier();
    return firstTier && secondTier && *firstTier != *secondTier;
}

// Compares the optionals themselves, so a chapter with a tier and one without count as different,
// where the base version says no.
bool MainChaptersConfig::CheckChaptersTier(std::int32_t a, std::int32_t b) const {
    const IdleChapterData* first = GetChapterByIndex(a);
    const IdleChapterData* second = GetChapterByIndex(b);
    return first && second && second->LevelData && first->GetDropsTier() != second->GetDropsTier();
}

bool IdleChapterConfig::ShouldExitPlaymode(std::int32_t index) const {
    switch (ExitPlayModeCondition) {
        case ChapterExitCondition::ExitAfterEachChapter:
            return true;
        case ChapterExitCondition::ExitWhenTierChanged:
            // Virtual, so a campaign list applies its own comparison.
            return CheckChaptersTier(index, index + 1);
        case ChapterExitCondition::OnLoseOnly:
        default:
            // Leaves once no playable chapter follows; unknown values behave the same way.
            return TryGetNextChapter(index) == nullptr;
    }
}

const LinkedToProgressChapterData* LinkedToProgressChaptersConfig::GetChapterByPlayerProgress(
    std::int32_t currentMainWave) const {
    for (const LinkedToProgressChapterData& chapter : Chapters) {
        // Both ends are inclusive, and the earlier entry wins where ranges overlap.
        if (chapter.MinWave <= currentMainWave && currentMainWave <= chapter.MaxWave) return &chapter;
    }
    // With ranges 0-9 and 20-29, wave 15 finds nothing and wave 30 gets the last entry. This
    // relies on the highest range standing last.
    if (Chapters.empty() || Chapters.back().MaxWave >= currentMainWave) return nullptr;
    return &Chapters.back();
}

}  // namespace game
