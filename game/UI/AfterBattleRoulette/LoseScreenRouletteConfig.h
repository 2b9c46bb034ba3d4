#pragma once

#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Data/Rewards/RewardWrapperWeightedList.h"

namespace game {

// The lose screen's roulette: the rewards of a player's first rolls, in order, then weighted sets of
// rewards drawn without repetition inside a set.
class LoseScreenRouletteConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName =
        "IdleMonetization.AfterBattleRoulette.LoseScreenRouletteConfig";

    std::vector<RewardWrapper> FixedRewards;
    std::vector<RewardWrapperWeightedList> RewardsSets;

    // Throws InvalidOperationException naming the table and the set for no sets or an empty set.
    void Validate() const;

    template <class V>
    void Visit(V& v) {
        v("FixedRewards", FixedRewards);
        v("RewardsSets", RewardsSets);
    }
};

}  // namespace game
