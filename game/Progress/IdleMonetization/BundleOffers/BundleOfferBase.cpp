/*
 * Flattens an offer's configured rewards into one list of copies that the caller owns.
 */
#include "game/Progress/IdleMonetization/BundleOffers/BundleOfferBase.h"

#include "engine/core/Log.h"

namespace game {

std::optional<std::vector<ResourceRewardData>> BundleOfferBase::GetRewards() const {
    if (reward.resource.IsSet()) return std::vector<ResourceRewardData>{reward};
    if (rewards.empty()) {
        engine::Log::Error("Rewards for " + name() + " not found");
        return std::nullopt;
    }
    std::vector<ResourceRewardData> all;
    // Sets of 2 and 1 entries give three rewards; settings whose sets are all empty give an empty
    // list, not nullopt.
    for (const RewardSetting& setting : rewards)
        for (const RewardsSet& set : setting.sets) all.insert(all.end(), set.list.begin(), set.list.end());
    return all;
}

}  // namespace game
