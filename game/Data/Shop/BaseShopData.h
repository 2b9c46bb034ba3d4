#pragma once

#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Data/Rewards/RewardSetting.h"
#include "game/Data/Shop/IShopData.h"

namespace game {

// The base of every shop item record; the derived classes are the payment kinds.
class BaseShopData : public DataAssetById, public virtual IShopData {
public:
    static constexpr std::string_view TypeName = "Data.Shop.BaseShopData";

    ResourceRewardData reward;
    std::vector<RewardSetting> rewards;
    bool triggerChestOpenedEvent = false;
    std::vector<RewardWrapper> _rewards;

    const ResourceRewardData& SingleReward() const override { return reward; }
    std::vector<const IRewardSetting*> MultipleRewards() const override;
    // Replaces the settings with copies of the given ones.
    void SetMultipleRewards(const std::vector<RewardSetting>& settings) { rewards = settings; }
    bool TriggerChestOpenedEvent() const override { return triggerChestOpenedEvent; }
    const std::vector<RewardWrapper>& Rewards() const override { return _rewards; }

    template <class V>
    void Visit(V& v) {
        v("reward", reward);
        v("rewards", rewards);
        v("triggerChestOpenedEvent", triggerChestOpenedEvent);
        v("_rewards", _rewards);
    }
};

}  // namespace game
