/*
 * Adds one to a task's progress for each matching part upgrade event; the base class gets the
 * subscriber and the progress callbacks, and Handle only decides whether an event counts.
 */
#pragma once

#include <utility>

#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/Quests/Tasks/UpgradeItemTask.h"
#include "game/Meta/Tasks/BaseWithSubscriptionTaskWrapper.h"
#include "game/Progress/Equipment/Parts/PartEvents.h"

namespace game {

// Counts part upgrades, of the task's part or of any when it names none.
class UpgradeItemTaskWrapper final
    : public BaseWithSubscriptionTaskWrapper<UpgradeItemTask, ItemUpgradedEvent> {
public:
    UpgradeItemTaskWrapper(const UpgradeItemTask& data, ProgressGetter getter, ProgressSetter setter,
                           CompleteAction complete, engine::ISubscriber<ItemUpgradedEvent>& subscriber)
        : BaseWithSubscriptionTaskWrapper(data, std::move(getter), std::move(setter), std::move(complete),
                                          subscriber) {}

protected:
    void Handle(const ItemUpgradedEvent& message) override {
        // An event without a part cannot match a named one and is dropped before DefId is read;
        // with no part named, even such an event counts.
        if (this->Data.NeededPart.IsSet() &&
            (!message.UpgradedPart || message.UpgradedPart->DefId() != this->Data.NeededPart.Id()))
            return;
        this->Add(1);
    }
};

}  // namespace game
