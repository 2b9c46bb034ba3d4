/*
 * Answers chapter questions from two different records in LevelPassStatisticModule. Completion and
 * the tier transition compare the waves reached with the waves up to a chapter's end, while the
 * current tier looks for the first level without a win. Nothing is cached, so each answer follows
 * the statistics at the time of the call.
 */
#include "game/Progress/LevelPassStatistic/ChapterPassModule.h"

#include "engine/core/Exceptions.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/Levels/Loading/LevelModeExtensions.h"

namespace game {

namespace {
// A chapter without a drops tier counts as Tier1.
PartTier TierOf(const IdleChapterData& chapter) {
    return chapter.GetDropsTier().value_or(PartTier::Tier1);
}
}  // namespace

ChapterPassModule::ChapterPassModule(LevelPassStatisticModule& levelPassStatistic,
                                     LoadingConfig& loadingConfig, TiersVisualConfig& tiersVisualConfig)
    : _levelPassStatistic(levelPassStatistic),
      _loadingConfig(loadingConfig),
      _tiersVisualConfig(tiersVisualConfig) {}

bool ChapterPassModule::IsChapterComplete(std::int32_t number, LevelMode levelMode) {
    if (number <= 0) throw engine::InvalidOperationException("Chapter number must be > 0");
    const std::int32_t waves =
        _loadingConfig.GetChaptersConfig(levelMode).GetWavesCountWhenChapterCompleted(number);
    // Strictly less, because WavesCount is the highest index plus 1. If a chapter completes at 10
    // waves, reaching index 9 gives 10 and is not enough; index 10, the next chapter's first wave,
    // gives 11 and completes it.
    return waves < _levelPassStatistic.WavesCount(levelMode);
}

bool ChapterPassModule::IsChapterComplete(const IdleChapterData& chapter, LevelMode levelMode) {
    const std::int32_t waves = _loadingConfig.MainChapters->GetWavesCountWhenChapterCompleted(chapter);
    return waves < _levelPassStatistic.WavesCount(levelMode);
}

std::int32_t ChapterPassModule::GetFirstUncompletedChapter(LevelMode levelMode) {
    const auto count = static_cast<std::int32_t>(_loadingConfig.MainChapters->AllChapters().size());
    for (std::int32_t i = 1; i <= count; ++i) {
        if (!IsChapterComplete(i, levelMode)) return i;
    }
    // An empty main list gives 0, a number that IsChapterComplete rejects.
    return count;
}

PartTier ChapterPassModule::GetCurrentTier(LevelMode levelMode) {
    if (!LevelModeExtensions::IsProgressionMode(levelMode)) return PartTier::Tier1;
    const IdleChapterData* last = nullptr;
    for (const IdleChapterData& chapter : _loadingConfig.GetChaptersConfig(levelMode).AllChapters()) {
        if (!chapter.LevelData) continue;
        // Star count 0 reads the plain level key. A win stored with 2 stars lies under another key
        // and does not move the tier on.
        if (_levelPassStatistic.WinCount(chapter.LevelData.Id(), 0) == 0) return TierOf(chapter);
        last = &chapter;
    }
    // Still null only when the list is empty or no chapter in it has level data.
    if (!last) {
        throw engine::InvalidOperationException("The chapters of " + engine::EnumToString(levelMode) +
                                                " hold no level");
    }
    return TierOf(*last);
}

std::pair<PartTier, PartTier> ChapterPassModule::GetTierTransition(LevelMode levelMode) {
    const auto& chapters = _loadingConfig.MainChapters->AllChapters();
    if (chapters.empty()) return {PartTier::Tier1, PartTier::Tier1};
    std::pair<PartTier, PartTier> transition{TierOf(chapters.front()), TierOf(chapters.front())};
    for (std::size_t n = 0; n < chapters.size(); ++n) {
        // `second` takes the tier before the completion check and `first` only after it. With
        // tiers 1, 1, 2 and two chapters complete, the loop stops at the third with (1, 2). With
        // none complete both are the first chapter's tier, with all complete both are the last's.
        transition.second = TierOf(chapters[n]);
        if (!IsChapterComplete(static_cast<std::int32_t>(n + 1), levelMode)) break;
        transition.first = transition.second;
    }
    return transition;
}

const TierVisual* ChapterPassModule::GetCurrentTierVisual() {
    return _tiersVisualConfig.GetTierVisual(GetCurrentTier(LevelMode::Main));
}

}  // namespace game
