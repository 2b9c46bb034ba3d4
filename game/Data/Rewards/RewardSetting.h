/*
 * Holds a configured reward and supplies its fallback icon, which BaseIcon finds through
 * GetFirstReward.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "game/Data/Rewards/IRewardSetting.h"

namespace game {

class RewardSetting : public IRewardSetting {
public:
    std::int32_t count = 0;
    std::vector<RewardsSet> sets;
    // When not set, the icon of the first entry of the first set.
    engine::SpritePtr baseIcon;

    std::int32_t Count() const override { return count; }
    const std::vector<RewardsSet>& RewardsSets() const override { return sets; }
    // Looks at the first set only: if that one is empty the result is null even when later sets
    // have entries. The pointer leads into sets, so changing that vector or its first list can
    // invalidate it.
    const ResourceRewardData* GetFirstReward() const override {
        return sets.empty() || sets.front().list.empty() ? nullptr : &sets.front().list.front();
    }
    // Null when there is neither a configured icon nor a first entry.
    engine::SpritePtr BaseIcon() const override {
        if (baseIcon) return baseIcon;
        const ResourceRewardData* first = GetFirstReward();
        return first ? first->Icon() : nullptr;
    }

    template <class V>
    void Visit(V& v) {
        v("count", count);
        v("sets", sets);
        v("baseIcon", baseIcon);
    }
};

}  // namespace game
