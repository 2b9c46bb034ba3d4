/*
 * Adds one to a task's progress for each upgrade event that passes two filters, first the part and
 * then the level reached; the base class gets the subscriber and the progress callbacks.
 */
#pragma once

#include <utility>

#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/Quests/Tasks/UpgradeItemToLevelTask.h"
#include "game/Meta/Tasks/BaseWithSubscriptionTaskWrapper.h"
#include "game/Progress/Equipment/Parts/PartEvents.h"

namespace game {

// Counts part upgrades that reach at least the task's level, of its part or of any.
class UpgradeItemToLevelTaskWrapper final
    : public BaseWithSubscriptionTaskWrapper<UpgradeItemToLevelTask, ItemUpgradedToLevelEvent> {
public:
    UpgradeItemToLevelTaskWrapper(const UpgradeItemToLevelTask& data, ProgressGetter getter,
                                  ProgressSetter setter, CompleteAction complete,
                                  engine::ISubscriber<ItemUpgradedToLevelEvent>& subscriber)
        : BaseWithSubscriptionTaskWrapper(data, std::move(getter), std::move(setter), std::move(complete),
                                          subscriber) {}

protected:
    void Handle(const ItemUpgradedToLevelEvent& message) override {
        if (this->Data.NeededPart.IsSet() &&
            (!message.UpgradedPart || message.UpgradedPart->DefId() != this->Data.NeededPart.Id()))
            return;
        // The level is a minimum and not an exact match: with 5 needed, 4 is dropped while 5 and 6
        // each add one, even for the same part.
        if (message.NewLevel < this->Data.NeededLevel) return;
        this->Add(1);
    }
};

}  // namespace game
