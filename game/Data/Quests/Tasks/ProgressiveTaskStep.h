#pragma once

#include <cstdint>
#include <vector>

#include "game/Core/Social/ISocialAchievementEntity.h"
#include "game/Core/Social/SocialAchievement.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Utils/OptionalValue/Optional.h"

namespace game {

// One target of a multi-step task: the count it needs, its rewards and the platform achievement it
// unlocks once completed.
class ProgressiveTaskStep final : public ISocialAchievementEntity {
public:
    std::int32_t NeededCount = 0;
    // Points of the step where they differ from the task's.
    Optional<std::int32_t> OverridePoints;
    std::vector<ResourceRewardData> Rewards;
    // Switched off: the step has no platform achievement.
    Optional<SocialAchievement> _googlePlayAchievement;

    const Optional<SocialAchievement>& GooglePlayAchievement() const override {
        return _googlePlayAchievement;
    }

    template <class V>
    void Visit(V& v) {
        v("NeededCount", NeededCount);
        v("OverridePoints", OverridePoints);
        v("Rewards", Rewards);
        v("GooglePlayAchievement", _googlePlayAchievement);
    }
};

}  // namespace game
