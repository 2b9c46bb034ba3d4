/*
 * Turns part upgrade events into task progress, adding the size of the level jump and not one per
 * upgrade.
 */
#pragma once

#include <utility>

#include "game/Data/Quests/Tasks/LevelUpItemTask.h"
#include "game/Meta/Tasks/BaseWithSubscriptionTaskWrapper.h"
#include "game/Progress/Equipment/Parts/PartEvents.h"

namespace game {

// Counts the part levels gained by upgrades.
class LevelUpItemTaskWrapper final
    : public BaseWithSubscriptionTaskWrapper<LevelUpItemTask, ItemUpgradedToLevelEvent> {
public:
    LevelUpItemTaskWrapper(const LevelUpItemTask& data, ProgressGetter getter, ProgressSetter setter,
                           CompleteAction complete, engine::ISubscriber<ItemUpgradedToLevelEvent>& subscriber)
        : BaseWithSubscriptionTaskWrapper(data, std::move(getter), std::move(setter), std::move(complete),
                                          subscriber) {}

protected:
    void Handle(const ItemUpgradedToLevelEvent& message) override {
        // An upgrade from level 3 to level 7 adds 4, so one large upgrade counts as much as four
        // single ones.
        this->Add(message.NewLevel - message.PreviousLevel);
    }
};

}  // namespace game
