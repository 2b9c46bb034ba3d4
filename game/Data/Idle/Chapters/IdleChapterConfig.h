#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/EnumNames.h"
#include "game/Core/Definitions/DataAssetById.h"
#include "game/Data/Idle/Chapters/IdleChapterData.h"

namespace game {

// When a run of the chapter list goes back to the meta scene besides a loss.
enum class ChapterExitCondition : std::int32_t {
    OnLoseOnly = 0,
    ExitAfterEachChapter = 1,
    ExitWhenTierChanged = 2
};
ENGINE_ENUM_NAMES(ChapterExitCondition, OnLoseOnly, ExitAfterEachChapter, ExitWhenTierChanged)

// A scene per part tier, for chapter lists played in one scene chosen by the equipped chair's tier.
struct SceneForTier {
    PartTier Tier = PartTier::Tier1;
    std::string Scene;

    template <class V>
    void Visit(V& v) {
        v("Tier", Tier);
        v("Scene", Scene);
    }
};

// The chapters of a mode in order; waves are counted globally over them from 0.
class IdleChapterConfig : public DataAssetById {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Chapters.IdleChapterConfig";

    std::vector<IdleChapterData> Chapters;
    ChapterExitCondition ExitPlayModeCondition = ChapterExitCondition::OnLoseOnly;
    // Empty for a campaign list, whose chapters name their own scenes.
    std::vector<SceneForTier> Scenes;

    // The chapter at that position; null outside the list.
    const IdleChapterData* GetChapterByIndex(std::int32_t index) const;
    // The chapter after `index` when it exists and has level data.
    const IdleChapterData* TryGetNextChapter(std::int32_t index) const;
    // Whether the chapter at `b` starts another drops tier than the one at `a`.
    virtual bool CheckChaptersTier(std::int32_t a, std::int32_t b) const;
    // Whether play goes back to the meta scene after the chapter at `index`.
    bool ShouldExitPlaymode(std::int32_t index) const;
    // Whether the list is played in the scene of the chair's tier (it lists scenes).
    bool HasFixedScenes() const { return !Scenes.empty(); }
    // The scene of that tier; null when the list names none for it.
    const std::string* GetSceneForTier(PartTier tier) const;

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
        v("Scenes", Scenes);
    }
};

// The main campaign's chapters.
class MainChaptersConfig final : public IdleChapterConfig {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Chapters.MainChaptersConfig";

    // Both exist, the later one has level data and their tiers differ.
    bool CheckChaptersTier(std::int32_t a, std::int32_t b) const override;
};

// The chapters of a challenge mode: each chapter is a level.
class ChallengeChaptersConfig final : public IdleChapterConfig {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Chapters.ChallengeChaptersConfig";
};

// Chapters picked by the player's progress in the campaign: each covers a range of main waves.
class LinkedToProgressChaptersConfig final : public IdleChapterConfig {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Chapters.LinkedToProgressChaptersConfig";

    // The first chapter with MinWave <= wave <= MaxWave; else the last chapter when the wave lies above
    // every range, and none when it lies below or between them.
    const IdleChapterData* GetChapterByPlayerProgress(std::int32_t currentMainWave) const;
};

}  // namespace game
