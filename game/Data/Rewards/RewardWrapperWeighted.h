#pragma once

#include <cstdint>

#include "game/Utils/Random/IRandomByWeight.h"

namespace game {

// One reward with a draw weight (configuration data; 0 until configured).
class RewardWrapperWeighted : public IRandomByWeight {
public:
    std::int32_t Weight() const override { return _weight; }
    void SetWeight(std::int32_t weight) { _weight = weight; }

private:
    std::int32_t _weight = 0;
};

}  // namespace game
