/*
 * Rolls a reward set and rewards from it as plain indices, turns those indices back into a name or
 * rewards, and works out when the reminder's period ends. Roll writes positions in RewardsSets and
 * in the chosen set's Rewards, and both getters read the same positions, so reordering either list
 * changes what an earlier roll means. GetEndTime and Validate share FirstDatedLock, so they agree
 * on which variants need a LifeTime.
 */
#include "game/Meta/CustomMetaPopUps/EventRemindPopUpData.h"

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/Exceptions.h"
#include "engine/random/RandomGenerator.h"
#include "game/Data/Locks/TimeLocks.h"
#include "game/Utils/Random/ByWeightRandom.h"

namespace game {

void EventRemindPopUpData::Roll(engine::RandomGenerator& random, std::int32_t& setIndex,
                                std::vector<std::int32_t>& rewardsIndex) const {
    setIndex = -1;
    rewardsIndex.clear();
    const RewardWrapperWeightedList* set = ByWeightRandom::RandomElementByWeight(RewardsSets, random);
    if (!set) return;
    // The pick points into RewardsSets itself, so the pointer difference is its index: the third
    // set gives 2.
    setIndex = static_cast<std::int32_t>(set - RewardsSets.data());
    std::vector<bool> drawn(set->Rewards.size(), false);
    // A DropsCount of zero or less leaves a valid setIndex with no rewards.
    for (std::int32_t i = 0; i < set->DropsCount; ++i) {
        const RewardWrapperWeighted* reward =
            ByWeightRandom::RandomElementByWeight(set->Rewards, random, [&](const RewardWrapperWeighted& r) {
                // True leaves a reward out of the pick; without ExcludeRepeat the same index may
                // be drawn several times.
                return set->ExcludeRepeat && drawn[static_cast<std::size_t>(&r - set->Rewards.data())];
            });
        if (!reward) break;
        const auto index = static_cast<std::size_t>(reward - set->Rewards.data());
        // With every reward drawn the pick falls back to the first, drawn or not: the pool is spent.
        if (set->ExcludeRepeat && drawn[index]) break;
        drawn[index] = true;
        rewardsIndex.push_back(static_cast<std::int32_t>(index));
    }
}

std::string EventRemindPopUpData::GetRewardsSetName(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= RewardsSets.size()) return {};
    return RewardsSets[static_cast<std::size_t>(index)].LocalizationKey;
}

std::vector<RewardWrapper> EventRemindPopUpData::GetRewardsByRewardsIndexList(
    std::int32_t setIndex, const std::vector<std::int32_t>& rewardsIndexList) const {
    std::vector<RewardWrapper> rewards;
    if (setIndex < 0 || static_cast<std::size_t>(setIndex) >= RewardsSets.size()) return rewards;
    const auto& set = RewardsSets[static_cast<std::size_t>(setIndex)].Rewards;
    // Walking the set, not the list, fixes order and duplicates: {2, 0, 2} returns rewards 0 and
    // 2.
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (std::find(rewardsIndexList.begin(), rewardsIndexList.end(), static_cast<std::int32_t>(i)) !=
            rewardsIndexList.end())
            rewards.push_back(static_cast<const RewardWrapper&>(set[i]));
    }
    return rewards;
}

const ByDateLock* EventRemindPopUpData::FirstDatedLock() const {
    for (const auto& lock : ShowIf) {
        const auto* date = dynamic_cast<const ByDateLock*>(lock.get());
        // Zero ticks and the Unix epoch both count as no end date, so a later lock in ShowIf may
        // be the one returned.
        if (date && date->DateTo.Ticks() != 0 && date->DateTo != engine::DateTime::UnixEpoch) return date;
    }
    return nullptr;
}

engine::DateTime EventRemindPopUpData::GetEndTime(engine::DateTime now) const {
    // A dated lock wins even when LifeTime is set, and `now` then plays no part.
    if (const ByDateLock* date = FirstDatedLock()) return date->DateTo;
    return now + LifeTime.ToTimeSpan();
}

void EventRemindPopUpData::Validate() const {
    if (FirstDatedLock() || LifeTime.Seconds() > 0) return;
    throw engine::InvalidOperationException(std::string(TypeName) + " " + Id() +
                                            ": LifeTime must be positive without a dated lock in ShowIf");
}

}  // namespace game
