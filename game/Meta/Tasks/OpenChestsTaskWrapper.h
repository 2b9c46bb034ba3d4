/*
 * Adds opened chests to a task's stored progress, skipping events of another chest type when the
 * task is limited to one.
 */
#pragma once

#include <utility>

#include "game/Data/Quests/Tasks/OpenChestsTask.h"
#include "game/Meta/Tasks/BaseWithSubscriptionTaskWrapper.h"
#include "game/Progress/IdleMetaChests/ChestEvents.h"

namespace game {

// Counts chests opened by their count, of the task's type when it names one.
class OpenChestsTaskWrapper final : public BaseWithSubscriptionTaskWrapper<OpenChestsTask, ChestOpenedEvent> {
public:
    OpenChestsTaskWrapper(const OpenChestsTask& data, ProgressGetter getter, ProgressSetter setter,
                          CompleteAction complete, engine::ISubscriber<ChestOpenedEvent>& subscriber)
        : BaseWithSubscriptionTaskWrapper(data, std::move(getter), std::move(setter), std::move(complete),
                                          subscriber) {}

protected:
    void Handle(const ChestOpenedEvent& message) override {
        // A task whose ChestType is not enabled takes chests of any type.
        if (this->Data.ChestType.Enabled() && this->Data.ChestType.Value() != message.ChestType) return;
        // One event can stand for several chests: a Count of 10 adds 10, not 1.
        this->Add(message.Count);
    }
};

}  // namespace game
