#pragma once

#include <cstdint>
#include <vector>

#include "game/Data/Rewards/ResourceRewardData.h"

namespace game {

// Entries drawn DropsCount times, GuaranteedDropsCount of them first among the guaranteed ones.
class IResourceRewardList {
public:
    virtual ~IResourceRewardList() = default;
    virtual const std::vector<ResourceRewardData>& Rewards() const = 0;
    virtual std::int32_t DropsCount() const = 0;
    virtual std::int32_t GuaranteedDropsCount() const = 0;
    virtual bool ExcludeRepeat() const = 0;
};

}  // namespace game
