#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/LevelData/IdleLevelData.h"
#include "game/Data/Rewards/RewardData.h"

namespace game {

// A chapter that drops parts of one tier.
class IIdleChapterDataWithTier {
public:
    virtual ~IIdleChapterDataWithTier() = default;
    virtual PartTier DropsTier() const = 0;
};

// One chapter of a mode: a battle scene with one level (none for a chapter without waves). Each kind of
// chapter list holds its own kind.
class IdleChapterData {
public:
    virtual ~IdleChapterData() = default;

    DefinitionRef<BaseLevelData> LevelData;

    // The count of that resource a run started at this chapter receives.
    virtual std::int32_t GetInitialResourceCount(std::string_view resourceId) const = 0;

    // The number of waves of its level when that is a wave level; else 0.
    std::int32_t GetWavesCount() const;
    std::int32_t WavesCount() const { return GetWavesCount(); }
    // The level's name (the key level wins are counted under); empty without a level.
    std::string GetLevelName() const;
    // The wave level, when the chapter has one of that kind.
    const IdleLevelData* WaveLevel() const;
    // The tier of a chapter that has one.
    std::optional<PartTier> GetDropsTier() const;

protected:
    IdleChapterData() = default;
    IdleChapterData(const IdleChapterData&) = default;
    IdleChapterData& operator=(const IdleChapterData&) = default;
};

// A campaign chapter: played in its own scene, it names the tier of the parts it drops and what a run
// started there begins with.
class MainChapterData final : public IdleChapterData, public IIdleChapterDataWithTier {
public:
    std::string SceneName;
    // The chest given for the chapter.
    DefinitionRef<ChestResourceData> Reward;
    PartTier _dropsTier = PartTier::Tier1;
    std::int32_t NumberOfStars = 0;
    std::int32_t CoinsForNextChapter = 0;
    std::int32_t ExpForNextChapter = 0;

    PartTier DropsTier() const override { return _dropsTier; }
    // "Coins_Res" and "Exp_Res" from the two counts, else 0.
    std::int32_t GetInitialResourceCount(std::string_view resourceId) const override;

    template <class V>
    void Visit(V& v) {
        v("SceneName", SceneName);
        v("LevelData", LevelData);
        v("Reward", Reward);
        v("DropsTier", _dropsTier);
        v("NumberOfStars", NumberOfStars);
        v("CoinsForNextChapter", CoinsForNextChapter);
        v("ExpForNextChapter", ExpForNextChapter);
    }
};

// A challenge chapter: its first clear and every clear pay rewards.
class ChallengeChapterData final : public IdleChapterData {
public:
    std::int32_t _expStartCount = 0;
    std::vector<RewardData> FirstClearRewards;
    // Paid at every successful finish.
    std::vector<RewardData> ClearReward;

    // "Exp_Res" from the start count, else 0.
    std::int32_t GetInitialResourceCount(std::string_view resourceId) const override;

    template <class V>
    void Visit(V& v) {
        v("LevelData", LevelData);
        v("_expStartCount", _expStartCount);
        v("FirstClearRewards", FirstClearRewards);
        v("ClearReward", ClearReward);
    }
};

// A chapter picked by the player's progress in the campaign: it covers the main waves MinWave to
// MaxWave, both included.
class LinkedToProgressChapterData final : public IdleChapterData {
public:
    std::int32_t MinWave = 0;
    std::int32_t MaxWave = 0;
    std::int32_t _expStartCount = 0;

    // "Exp_Res" from the start count, else 0.
    std::int32_t GetInitialResourceCount(std::string_view resourceId) const override;
    // "Waves [{MinWave},{MaxWave}]".
    std::string LabelInInspector() const;

    template <class V>
    void Visit(V& v) {
        v("LevelData", LevelData);
        v("MinWave", MinWave);
        v("MaxWave", MaxWave);
        v("_expStartCount", _expStartCount);
    }
};

}  // namespace game
