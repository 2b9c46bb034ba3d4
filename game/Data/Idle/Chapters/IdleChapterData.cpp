/*
 * Answers questions about a chapter from its linked level and its own counts. The wave count
 * depends on the level being a wave level, while the name works for any level. Starting resources
 * are decided by each chapter kind, matched by resource id, and an unmatched id gives 0.
 */
#include "game/Data/Idle/Chapters/IdleChapterData.h"

namespace game {

namespace {

constexpr std::string_view ChapterCoinsId = "Coins_Res";
constexpr std::string_view ChapterExpId = "Exp_Res";

}  // namespace

// Null both for a chapter without a level and for one whose level is of another kind, since
// dynamic_cast passes null through.
const IdleLevelData* IdleChapterData::WaveLevel() const {
    return dynamic_cast<const IdleLevelData*>(LevelData.Get());
}

std::int32_t IdleChapterData::GetWavesCount() const {
    const IdleLevelData* level = WaveLevel();
    return level ? static_cast<std::int32_t>(level->Waves.size()) : 0;
}

std::string IdleChapterData::GetLevelName() const {
    const BaseLevelData* level = LevelData.Get();
    return level ? level->LevelName() : std::string();
}

std::optional<PartTier> IdleChapterData::GetDropsTier() const {
    // A cross-cast to an interface the base class does not inherit: MainChapterData answers with
    // its tier, a ChallengeChapterData gives nullopt.
    if (const auto* withTier = dynamic_cast<const IIdleChapterDataWithTier*>(this))
        return withTier->DropsTier();
    return std::nullopt;
}

std::int32_t MainChapterData::GetInitialResourceCount(std::string_view resourceId) const {
    if (resourceId == ChapterCoinsId) return CoinsForNextChapter;
    if (resourceId == ChapterExpId) return ExpForNextChapter;
    return 0;
}

std::int32_t ChallengeChapterData::GetInitialResourceCount(std::string_view resourceId) const {
    return resourceId == ChapterExpId ? _expStartCount : 0;
}

std::int32_t LinkedToProgressChapterData::GetInitialResourceCount(std::string_view resourceId) const {
    return resourceId == ChapterExpId ? _expStartCount : 0;
}

std::string LinkedToProgressChapterData::LabelInInspector() const {
    return "Waves [" + std::to_string(MinWave) + "," + std::to_string(MaxWave) + "]";
}

}  // namespace game
