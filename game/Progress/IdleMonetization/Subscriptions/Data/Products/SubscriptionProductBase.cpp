/*
 * Reads a product's instant reward from the front of its first-purchase list, and names the
 * product in the exception when that list is empty.
 */
#include "game/Progress/IdleMonetization/Subscriptions/Data/Products/SubscriptionProductBase.h"

#include "engine/core/Exceptions.h"

namespace game {

const ResourceRewardData& SubscriptionProductBase::InstantReward() const {
    if (FirstPurchaseRewards.empty())
        throw engine::InvalidOperationException(Id() +
                                                ": FirstPurchaseRewards is empty; it has no instant reward");
    return FirstPurchaseRewards.front();
}

}  // namespace game
