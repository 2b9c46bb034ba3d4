#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/Data/Locks/Lock.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Utils/Random/IRandomByWeight.h"

namespace game {

// Resource entries behind an unlock condition: the set takes part in draws only while unlocked.
class RewardsSet : public IRandomByWeight {
public:
    std::shared_ptr<game::Lock> lock;
    std::int32_t weight = 1;
    std::vector<ResourceRewardData> list;

    std::int32_t Weight() const override { return weight; }
    bool IsValid() const { return !list.empty(); }

    template <class V>
    void Visit(V& v) {
        v("lock", lock);
        v("weight", weight);
        v("list", list);
    }
};

}  // namespace game
