#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Data/Rewards/RewardWrapperWeighted.h"
#include "game/Utils/Random/IRandomByWeight.h"

namespace game {

// A weighted group of rewards drawn DropsCount times; with ExcludeRepeat an entry is drawn at most
// once per use. The list itself carries a weight for draws among lists.
class RewardWrapperWeightedList : public IRandomByWeight {
public:
    std::vector<RewardWrapperWeighted> Rewards;
    std::int32_t DropsCount = 0;
    bool ExcludeRepeat = false;
    std::string LocalizationKey;

    std::int32_t Weight() const override { return _weight; }
    void SetWeight(std::int32_t weight) { _weight = weight; }

    template <class V>
    void Visit(V& v) {
        v("Rewards", Rewards);
        v("DropsCount", DropsCount);
        v("ExcludeRepeat", ExcludeRepeat);
        v("Weight", _weight);
        v("LocalizationKey", LocalizationKey);
    }

private:
    std::int32_t _weight = 0;
};

}  // namespace game
