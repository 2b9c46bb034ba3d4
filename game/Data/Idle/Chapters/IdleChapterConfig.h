#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/ResourceSystem/IAssetDependenciesCollector.h"
#include "game/Data/Idle/Chapters/IdleChapterData.h"
#include "game/Data/LevelMode.h"
#include "game/Utils/IndexIterator.h"
#include "game/Utils/SerializableDictionary.h"

namespace game {

// When a run of the chapter list goes back to the meta scene besides a loss.
enum class ChapterExitCondition : std::int32_t {
    OnLoseOnly = 0,
    ExitAfterEachChapter = 1,
    ExitWhenTierChanged = 2
};
ENGINE_ENUM_NAMES(ChapterExitCondition, OnLoseOnly, ExitAfterEachChapter, ExitWhenTierChanged)

// A read-only view of a list's chapters, whatever their kind, in order.
class IdleChapterList {
public:
    using Iterator = IndexIterator<IdleChapterList, const IdleChapterData>;

    IdleChapterList() = default;
    template <class T>
    explicit IdleChapterList(const std::vector<T>& chapters)
        : _items(&chapters), _size(chapters.size()), _at(&At<T>) {}

    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    const IdleChapterData& operator[](std::size_t index) const { return _at(_items, index); }
    const IdleChapterData& front() const { return (*this)[0]; }
    const IdleChapterData& back() const { return (*this)[_size - 1]; }
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, static_cast<std::ptrdiff_t>(_size)}; }
    // The position of `chapter` in the list; -1 when it is not one of its chapters.
    std::int32_t IndexOf(const IdleChapterData& chapter) const;

private:
    template <class T>
    static const IdleChapterData& At(const void* items, std::size_t index) {
        return (*static_cast<const std::vector<T>*>(items))[index];
    }

    const void* _items = nullptr;
    std::size_t _size = 0;
    const IdleChapterData& (*_at)(const void*, std::size_t) = nullptr;
};

// A scene per part tier.
class ScenesPerTier : public SerializableDictionary<PartTier, std::string> {};

// A chapter list played in one scene chosen by the equipped chair's tier, whatever the chapter.
class IChaptersWithFixedScene {
public:
    virtual ~IChaptersWithFixedScene() = default;
    virtual const ScenesPerTier& Scenes() const = 0;
};

// The chapters of a mode in order; waves are counted globally over them from 0.
class IdleChapterConfig : public DataAssetById, public IAssetDependenciesCollector {
public:
    ChapterExitCondition ExitPlayModeCondition = ChapterExitCondition::OnLoseOnly;
    // The mode this list is played in, as authored; the run takes its mode from the loading choice.
    game::LevelMode LevelMode = game::LevelMode::None;

    // What the chapters' level data name to load with them, in chapter order (a level data that collects
    // no dependencies adds nothing, so a list of wave levels yields none).
    std::vector<std::string> Dependencies() const override;
    virtual IdleChapterList AllChapters() const = 0;
    // Whether the chapters at `a` and `b` both have drops tiers and they differ.
    virtual bool CheckChaptersTier(std::int32_t a, std::int32_t b) const;

    // The chapter at that position; null outside the list.
    const IdleChapterData* GetChapterByIndex(std::int32_t index) const;
    // The chapter after `index` when it exists and has level data.
    const IdleChapterData* TryGetNextChapter(std::int32_t index) const;
    // Whether play goes back to the meta scene after the chapter at `index`.
    bool ShouldExitPlaymode(std::int32_t index) const;
    // Among the chapters with level data, the one whose running wave total first exceeds `wave`, and
    // its position among them; past the end the last of them. Null when no chapter has level data.
    const IdleChapterData* GetChapterByWaveIndex(std::int32_t wave, std::int32_t& index) const;
    // The waves of the first `chapterCount` chapters.
    std::int32_t GetWavesCountWhenChapterCompleted(std::int32_t chapterCount) const;
    // The waves up to and including `chapter` (all chapters when it is not among them).
    std::int32_t GetWavesCountWhenChapterCompleted(const IdleChapterData& chapter) const;
};

// The campaign's chapters, each in its own scene.
class MainChaptersConfig final : public IdleChapterConfig {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Chapters.MainChaptersConfig";

    std::vector<MainChapterData> Chapters;

    IdleChapterList AllChapters() const override { return IdleChapterList(Chapters); }
    // Both exist, the later one has level data and their tiers differ.
    bool CheckChaptersTier(std::int32_t a, std::int32_t b) const override;

    template <class V>
    void Visit(V& v) {
        v("ExitPlayModeCondition", ExitPlayModeCondition);
        v("LevelMode", LevelMode);
        v("Chapters", Chapters);
    }
};

// The chapters of a challenge mode.
class ChallengeChaptersConfig final : public IdleChapterConfig, public IChaptersWithFixedScene {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Chapters.ChallengeChaptersConfig";

    std::vector<ChallengeChapterData> Chapters;
    ScenesPerTier _scenes;

    IdleChapterList AllChapters() const override { return IdleChapterList(Chapters); }
    const ScenesPerTier& Scenes() const override { return _scenes; }

    template <class V>
    void Visit(V& v) {
        v("ExitPlayModeCondition", ExitPlayModeCondition);
        v("LevelMode", LevelMode);
        v("Chapters", Chapters);
        v("Scenes", _scenes);
    }
};

// Chapters picked by the player's progress in the campaign: each covers a range of main waves.
class LinkedToProgressChaptersConfig final : public IdleChapterConfig, public IChaptersWithFixedScene {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Chapters.LinkedToProgressChaptersConfig";

    std::vector<LinkedToProgressChapterData> Chapters;
    ScenesPerTier _scenes;

    IdleChapterList AllChapters() const override { return IdleChapterList(Chapters); }
    const ScenesPerTier& Scenes() const override { return _scenes; }
    // The first chapter with MinWave <= wave <= MaxWave; else the last chapter when the wave lies above
    // every range, and none when it lies below or between them.
    const LinkedToProgressChapterData* GetChapterByPlayerProgress(std::int32_t currentMainWave) const;

    template <class V>
    void Visit(V& v) {
        v("ExitPlayModeCondition", ExitPlayModeCondition);
        v("LevelMode", LevelMode);
        v("Chapters", Chapters);
        v("Scenes", _scenes);
    }
};

}  // namespace game
