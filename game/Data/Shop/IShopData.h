#pragma once

#include <vector>

#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Data/Rewards/RewardWrapper.h"

namespace game {

class IRewardSetting;

// A shop item: what the player receives. How it is paid for is the kind of the item (the payment
// interfaces it implements). Its rewards are Rewards when not empty, else MultipleRewards when not
// empty, else SingleReward.
class IShopData : public virtual IDefinitionById {
public:
    virtual const ResourceRewardData& SingleReward() const = 0;
    virtual std::vector<const IRewardSetting*> MultipleRewards() const = 0;
    // Read by the shop's cells; the purchase processing ignores it.
    virtual bool TriggerChestOpenedEvent() const = 0;
    virtual const std::vector<RewardWrapper>& Rewards() const = 0;
};

}  // namespace game
