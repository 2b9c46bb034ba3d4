#pragma once

#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Rewards/RewardWrapper.h"

namespace game {

// What every pass shares: the rewards that stand in for the paid tracks' advanced rewards.
class GlobalBattlePassConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Meta.BattlePass.GlobalBattlePassConfig";

    std::vector<RewardWrapper> AdvancedRewardsOverride;

    template <class V>
    void Visit(V& v) {
        v("AdvancedRewardsOverride", AdvancedRewardsOverride);
    }
};

}  // namespace game
