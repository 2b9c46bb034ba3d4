#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/serialization/EnumNames.h"
#include "game/Core/Definitions/DataAssetById.h"
#include "game/Data/Idle/Chapters/IdleChapterData.h"

namespace game {

// When a run of the chapter list goes back to the meta scene besides a loss.
enum class ExitPlayModeCondition : std::int32_t {
    OnLoseOnly = 0,
    ExitAfterEachChapter = 1,
    ExitWhenTierChanged = 2
};
ENGINE_ENUM_NAMES(ExitPlayModeCondition, OnLoseOnly, ExitAfterEachChapter, ExitWhenTierChanged)

// The chapters of a mode in order; waves are counted globally over them from 0.
class IdleChapterConfig : public DataAssetById {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Chapters.IdleChapterConfig";

    std::vector<IdleChapterData> Chapters;
    game::ExitPlayModeCondition ExitPlayModeCondition = game::ExitPlayModeCondition::OnLoseOnly;

    const std::vector<IdleChapterData>& AllChapters() const { return Chapters; }
    // Among the chapters with level data, the one whose running wave total first exceeds `wave`, and
    // its position among them; past the end the last of them. Null when no chapter has level data.
    const IdleChapterData* GetChapterByWaveIndex(std::int32_t wave, std::int32_t& index) const;
    // The waves of the first `chapterCount` chapters.
    std::int32_t GetWavesCountWhenChapterCompleted(std::int32_t chapterCount) const;
    // The waves up to and including `chapter` (all chapters when it is not among them).
    std::int32_t GetWavesCountWhenChapterCompleted(const IdleChapterData& chapter) const;

    template <class V>
    void Visit(V& v) {
        v("Chapters", Chapters);
        v("ExitPlayModeCondition", ExitPlayModeCondition);
    }
};

// The main campaign's chapters.
class MainChaptersConfig final : public IdleChapterConfig {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Chapters.MainChaptersConfig";
};

// The chapters of a challenge mode: each chapter is a level.
class ChallengeChaptersConfig final : public IdleChapterConfig {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Chapters.ChallengeChaptersConfig";
};

}  // namespace game
