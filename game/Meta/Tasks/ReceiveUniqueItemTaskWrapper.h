/*
 * Adds one to a task's progress for each received unique item of the task's kind. The count
 * already held is not read here: TaskWrapperFactory raises the tracker to it after construction
 * when the task asks for that.
 */
#pragma once

#include <utility>

#include "game/Data/Quests/Tasks/ReceiveUniqueItemTask.h"
#include "game/Meta/Tasks/BaseWithSubscriptionTaskWrapper.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"

namespace game {

// Counts the unique items of the task's kind received; may start from the count the player holds.
class ReceiveUniqueItemTaskWrapper final
    : public BaseWithSubscriptionTaskWrapper<ReceiveUniqueItemTask, UniqueItemReceivedEvent> {
public:
    ReceiveUniqueItemTaskWrapper(const ReceiveUniqueItemTask& data, ProgressGetter getter,
                                 ProgressSetter setter, CompleteAction complete,
                                 engine::ISubscriber<UniqueItemReceivedEvent>& subscriber)
        : BaseWithSubscriptionTaskWrapper(data, std::move(getter), std::move(setter), std::move(complete),
                                          subscriber) {}

protected:
    void Handle(const UniqueItemReceivedEvent& message) override {
        if (message.Type != this->Data.Type) return;
        // An event is taken as one item, so several items need several events.
        this->Add(1);
    }
};

}  // namespace game
