/*
 * Credits the wallet at the moment of each gain and records the same gain in the run's totals
 * through the base class. Rewards go through the rewards applier and plain resources through the
 * resources module.
 */
#include "game/Battle/RunRecord/ResourceController/DefaultBattleResourceController.h"

#include <cstdint>

#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/GameResources/GameResourcesModule.h"

namespace game {

void DefaultBattleResourceController::Add(const ResourceRewardData& reward, std::string_view source) {
    const auto applied = _applied.Hold();
    // The applier fills the list with what was really granted, so a chest is recorded by its
    // contents and not as a chest. Those counts are recorded as already scaled, which keeps Record
    // from scaling them again.
    _rewardsApplier.ApplyRewardInto(*reward.resource, reward.resCount, source, *applied);
    ForEachGranted(*applied,
                   [this](const GameResourceBase* resource, float count) { Record(*resource, count, true); });
}

void DefaultBattleResourceController::Add(const GameResourceBase& resource, float count,
                                          std::string_view source, bool sendEvent, bool isAlreadyScaled) {
    Record(resource, count, isAlreadyScaled);
    // Gets the original count and flag, not the amount Record scaled, so scaling is not applied
    // twice. The cast drops the fraction: 2.7 is passed on as 2.
    _gameResourcesModule.Add(resource, static_cast<std::int32_t>(count), Grade::Common, source, sendEvent,
                             isAlreadyScaled);
}

void DefaultBattleResourceController::Add(std::span<const RewardWrapper> rewardWrappers,
                                          std::string_view source) {
    for (const RewardWrapper& wrapper : rewardWrappers) {
        if (const GameResourceBase* resource = wrapper.Resource.Get())
            Add(*resource, static_cast<float>(wrapper.Count), source, true, false);
    }
}

}  // namespace game
