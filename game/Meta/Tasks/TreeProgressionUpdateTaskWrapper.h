/*
 * Adds talent upgrades to a task's progress as their messages arrive. The subscriber and callbacks
 * go to the base class, and Handle filters by tree before adding.
 */
#pragma once

#include <utility>

#include "game/Data/Quests/Tasks/TreeProgressionUpdateTask.h"
#include "game/Meta/Tasks/BaseWithSubscriptionTaskWrapper.h"
#include "game/Progress/TreeProgression/Core/TreeProgressionEvents.h"

namespace game {

// Counts talent ability upgrades, of the task's tree or of any.
class TreeProgressionUpdateTaskWrapper final
    : public BaseWithSubscriptionTaskWrapper<TreeProgressionUpdateTask, TreeAbilityUpgraded> {
public:
    TreeProgressionUpdateTaskWrapper(const TreeProgressionUpdateTask& data, ProgressGetter getter,
                                     ProgressSetter setter, CompleteAction complete,
                                     engine::ISubscriber<TreeAbilityUpgraded>& subscriber)
        : BaseWithSubscriptionTaskWrapper(data, std::move(getter), std::move(setter), std::move(complete),
                                          subscriber) {}

protected:
    void Handle(const TreeAbilityUpgraded& message) override {
        // A task set to All skips the tree comparison; any other value must equal the message's
        // tree.
        if (this->Data.Tree != TreeAbilities::TreeType::All && this->Data.Tree != message.TreeType) return;
        // Adds the message's own count, so one message with UpgradedTimes of 3 moves progress by
        // 3.
        this->Add(message.UpgradedTimes);
    }
};

}  // namespace game
