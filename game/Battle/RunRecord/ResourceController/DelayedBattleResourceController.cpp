/*
 * Holds a run's gains back from the wallet until ApplyCollectedResources is called. Until then,
 * ordinary resources go into the totals through the base class, while chest rewards wait unopened
 * in the delayed list. The final step credits the totals, then opens the chests and merges their
 * contents into the totals.
 */
#include "game/Battle/RunRecord/ResourceController/DelayedBattleResourceController.h"

#include <cstdint>
#include <string>

#include "game/Battle/RunRecord/ResourceController/BattleResourceData.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/GameResources/GameResourcesModule.h"

namespace game {

void DelayedBattleResourceController::Add(const ResourceRewardData& reward, std::string_view source) {
    // A null resource fails this cast as well and goes on to the base class, which ignores it.
    if (dynamic_cast<const ChestResourceData*>(reward.resource.Get()) != nullptr) {
        RewardData held;
        held.rewardsSet.list.push_back(reward);
        held.guaranteed = true;
        Data.DelayedRewards.push_back(std::move(held));
        return;
    }
    BattleResourceControllerBase::Add(reward, source);
}

void DelayedBattleResourceController::ApplyCollectedResources() {
    const std::string mode(ModeName());
    // The totals were scaled when recorded: the wallet must not scale them again.
    for (const auto& [resource, amount] : Data.CollectedResources)
        _gameResourcesModule.Add(*resource, static_cast<std::int32_t>(amount), Grade::Common, mode, true,
                                 true);
    // Must follow the loop above: chest contents join the totals here, and that loop would
    // otherwise credit them a second time.
    for (const RewardData& held : Data.DelayedRewards) {
        for (const ResourceRewardData& reward : held.rewardsSet.list) {
            ForEachGranted(_rewardsApplier.ApplyReward(reward, mode),
                           [this](const GameResourceBase* resource, float count) {
                               bool found = false;
                               for (auto& [key, value] : Data.CollectedResources) {
                                   if (key == resource) {
                                       // Merged directly instead of through Record, so no battle
                                       // event is published for chest contents.
                                       value += count;
                                       found = true;
                                   }
                               }
                               if (!found) Data.CollectedResources.emplace_back(resource, count);
                           });
        }
    }
    // Keeps the chests from being granted again. The totals stay for later readers, so a second
    // call would credit them once more.
    Data.DelayedRewards.clear();
}

}  // namespace game
