#pragma once

#include <memory>
#include <vector>

#include "game/Data/GameResources/IInventoryData.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Data/Rewards/ResourceRewardData.h"

namespace game {

class IDefinitionsProvider;

// The contents of one opened chest or one loot-box pull: the parts drawn (owned-part records) and the
// resources drawn. Made by the pull and never changed afterwards.
class IdleChestRewardsData {
public:
    IdleChestRewardsData() = default;
    IdleChestRewardsData(std::vector<std::shared_ptr<IInventoryData>> parts,
                         std::vector<ResourceRewardData> rewards)
        : _parts(std::move(parts)), _rewards(std::move(rewards)) {}

    const std::vector<std::shared_ptr<IInventoryData>>& Parts() const { return _parts; }
    const std::vector<ResourceRewardData>& Rewards() const { return _rewards; }
    bool HasRewards() const { return !_parts.empty() || !_rewards.empty(); }

    // For display and applied-reward records: one entry per part first (its definition looked up by the
    // record's DefId, count 1, the record in an item holder with an empty GUID), then one per resource
    // reward. Throws KeyNotFoundException for a part whose definition is unknown.
    std::vector<ResourceData> ToResourceData(IDefinitionsProvider& definitionsProvider) const;

private:
    std::vector<std::shared_ptr<IInventoryData>> _parts;
    std::vector<ResourceRewardData> _rewards;
};

}  // namespace game
