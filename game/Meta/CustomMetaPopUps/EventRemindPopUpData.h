#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Data/Locks/Lock.h"
#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Data/Rewards/RewardWrapperWeightedList.h"
#include "game/Data/SerializedTime.h"

namespace engine {
class DateTime;
class RandomGenerator;
}  // namespace engine

namespace game {

class ByDateLock;

// One variant of the event reminder: when it may start (every lock of ShowIf open), how long its period
// runs (until the end of its first dated lock, else LifeTime), its window template and the weighted sets
// of rewards rolled each day.
class EventRemindPopUpData final : public DataAssetById {
public:
    static constexpr std::string_view TypeName = "Meta.CustomMetaPopUps.EventRemindPopUpData";

    std::vector<std::shared_ptr<Lock>> ShowIf;
    SerializedTime LifeTime;
    std::string OverrideWindowName;
    std::vector<RewardWrapperWeightedList> RewardsSets;

    // One set by its Weight, then DropsCount rewards of it by theirs (a drawn reward leaves the pool with
    // ExcludeRepeat); `setIndex` is -1 and `rewardsIndex` empty when there are no sets.
    void Roll(engine::RandomGenerator& random, std::int32_t& setIndex,
              std::vector<std::int32_t>& rewardsIndex) const;
    // The set's LocalizationKey; empty for an index outside RewardsSets.
    std::string GetRewardsSetName(std::int32_t index) const;
    // The set's rewards whose index is listed, in the set's order, each at most once; none for an index
    // outside RewardsSets.
    std::vector<RewardWrapper> GetRewardsByRewardsIndexList(
        std::int32_t setIndex, const std::vector<std::int32_t>& rewardsIndexList) const;
    // The end of the first date lock of ShowIf that has an end date; otherwise `now` + LifeTime.
    engine::DateTime GetEndTime(engine::DateTime now) const;

    // Throws InvalidOperationException naming this record and the field for a variant without an end date
    // whose LifeTime is not positive (its period would end as it starts).
    void Validate() const;

    template <class V>
    void Visit(V& v) {
        v("ShowIf", ShowIf);
        v("LifeTime", LifeTime);
        v("OverrideWindowName", OverrideWindowName);
        v("RewardsSets", RewardsSets);
    }

private:
    const ByDateLock* FirstDatedLock() const;
};

}  // namespace game
