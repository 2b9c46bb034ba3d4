#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/Definitions/DefinitionRef.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/LevelData/IdleLevelData.h"
#include "game/Data/Rewards/RewardData.h"

namespace game {

// A resource a chapter's runs may start with.
struct ChapterInitialResource {
    DefinitionRef<GameResourceBase> Resource;
    std::int32_t Count = 0;

    template <class V>
    void Visit(V& v) {
        v("Resource", Resource);
        v("Count", Count);
    }
};

// One chapter of a mode: its level (none for a chapter without waves), the scene a campaign chapter is
// played in, the part tier its runs drop, the resources a run started there receives, and for a
// challenge chapter the rewards of every successful finish.
struct IdleChapterData {
    DefinitionRef<IdleLevelData> LevelData;
    std::optional<PartTier> DropsTier;
    std::vector<ChapterInitialResource> InitialResources;
    std::string SceneName;
    std::int32_t NumberOfStars = 0;
    // Set on the chapters of a challenge list: paid at every successful finish.
    std::optional<std::vector<RewardData>> ClearReward;
    // The main waves a chapter picked by the player's progress covers, both included.
    std::int32_t MinWave = 0;
    std::int32_t MaxWave = 0;

    bool IsChallengeChapter() const { return ClearReward.has_value(); }
    // The level's name (the key level wins are counted under); empty without a level.
    std::string GetLevelName() const;

    // The number of waves of its level; 0 without one.
    std::int32_t WavesCount() const;
    std::int32_t GetWavesCount() const { return WavesCount(); }
    // "Waves [{MinWave},{MaxWave}]".
    std::string LabelInInspector() const;
    // The configured starting amount of that resource; 0 when none is listed.
    std::int32_t GetInitialResourceCount(std::string_view resourceId) const;

    template <class V>
    void Visit(V& v) {
        v("LevelData", LevelData);
        v("DropsTier", DropsTier);
        v("InitialResources", InitialResources);
        v("SceneName", SceneName);
        v("NumberOfStars", NumberOfStars);
        v("ClearReward", ClearReward);
        v("MinWave", MinWave);
        v("MaxWave", MaxWave);
    }
};

}  // namespace game
