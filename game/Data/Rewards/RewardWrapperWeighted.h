#pragma once

#include <cstdint>
#include <string>

#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Utils/Random/IRandomByWeight.h"

namespace game {

// A typed reward with a draw weight (0 until configured).
class RewardWrapperWeighted : public RewardWrapper, public IRandomByWeight {
public:
    using RewardWrapper::RewardWrapper;
    RewardWrapperWeighted() = default;

    std::int32_t Weight() const override { return _weight; }
    void SetWeight(std::int32_t weight) { _weight = weight; }

    // The entry's label in the configuration editor.
    std::string LabelInInspector() const;

    template <class V>
    void Visit(V& v) {
        RewardWrapper::Visit(v);
        v("Weight", _weight);
    }

private:
    std::int32_t _weight = 0;
};

}  // namespace game
