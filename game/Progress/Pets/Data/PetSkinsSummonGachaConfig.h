#pragma once

#include <cstdint>
#include <vector>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Rewards/RewardWrapperWeighted.h"

namespace game {

// The paid roulette of the skin summon event: what a roll costs, how many offers it draws from which
// ordinary pool, the epic and legendary pity thresholds (in rolls), the daily cap (0: none), and what the
// roll resource left at an event's end turns into.
struct PetSkinsSummonGachaConfig {
    DefinitionRef<GameResourceBase> RollResource;
    std::vector<RewardWrapperWeighted> CommonRewards;
    std::uint32_t GuaranteeLegendary = 0;
    std::uint32_t GuaranteeEpic = 0;
    std::uint32_t RewardsPerRoll = 5;
    std::uint32_t MaxRollCountPerDay = 40;
    std::uint32_t ResourceCountToRollOnce = 1;
    std::uint32_t RollMultipleCount = 3;
    std::uint32_t RollsBeforeLegendary = 0;
    DefinitionRef<GameResourceBase> ConvertResource;
    std::int32_t ConvertAmount = 0;

    template <class V>
    void Visit(V& v) {
        v("RollResource", RollResource);
        v("CommonRewards", CommonRewards);
        v("GuaranteeLegendary", GuaranteeLegendary);
        v("GuaranteeEpic", GuaranteeEpic);
        v("RewardsPerRoll", RewardsPerRoll);
        v("MaxRollCountPerDay", MaxRollCountPerDay);
        v("ResourceCountToRollOnce", ResourceCountToRollOnce);
        v("RollMultipleCount", RollMultipleCount);
        v("RollsBeforeLegendary", RollsBeforeLegendary);
        v("ConvertResource", ConvertResource);
        v("ConvertAmount", ConvertAmount);
    }
};

}  // namespace game
