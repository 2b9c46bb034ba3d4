/*
 * Feeds claimed meta chests into a task's stored progress: Handle receives each
 * MetaChestClaimedEvent, filters it by chest type and passes a match to Add.
 */
#pragma once

#include <utility>

#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/Quests/Tasks/MetaChestClaimedTask.h"
#include "game/Meta/Tasks/BaseWithSubscriptionTaskWrapper.h"
#include "game/Progress/IdleMetaChests/ChestEvents.h"

namespace game {

// Counts meta chests claimed, of the task's type or of any.
class MetaChestClaimedTaskWrapper final
    : public BaseWithSubscriptionTaskWrapper<MetaChestClaimedTask, MetaChestClaimedEvent> {
public:
    MetaChestClaimedTaskWrapper(const MetaChestClaimedTask& data, ProgressGetter getter,
                                ProgressSetter setter, CompleteAction complete,
                                engine::ISubscriber<MetaChestClaimedEvent>& subscriber)
        : BaseWithSubscriptionTaskWrapper(data, std::move(getter), std::move(setter), std::move(complete),
                                          subscriber) {}

protected:
    void Handle(const MetaChestClaimedEvent& message) override {
        // With IncludeAllTypes set, an event counts even without ChestData. Otherwise the null
        // check has to come first, since the type is read through the same pointer.
        if (!this->Data.IncludeAllTypes && (!message.ChestData || message.ChestData->Type != this->Data.Type))
            return;
        this->Add(1);
    }
};

}  // namespace game
