/*
 * Adds one to a task's progress for each in-run stat upgrade event that matches its booster, with
 * the subscriber and progress callbacks handed to the base class.
 */
#pragma once

#include <utility>

#include "game/Battle/Session/HudEvents.h"
#include "game/Data/Quests/Tasks/UpgradeStatTask.h"
#include "game/Meta/Tasks/BaseWithSubscriptionTaskWrapper.h"

namespace game {

// Counts in-run stat upgrades, of the task's booster or of any when it names none.
class UpgradeStatTaskWrapper final
    : public BaseWithSubscriptionTaskWrapper<UpgradeStatTask, StatUpgradedEvent> {
public:
    UpgradeStatTaskWrapper(const UpgradeStatTask& data, ProgressGetter getter, ProgressSetter setter,
                           CompleteAction complete, engine::ISubscriber<StatUpgradedEvent>& subscriber)
        : BaseWithSubscriptionTaskWrapper(data, std::move(getter), std::move(setter), std::move(complete),
                                          subscriber) {}

protected:
    void Handle(const StatUpgradedEvent& message) override {
        const ParamModificatorBoosterData* wanted = this->Data.CurrentBooster.Get();
        // Compares by identity, so the event must carry the very same booster object; with no
        // wanted booster each event counts.
        if (wanted && message.Booster != wanted) return;
        this->Add(1);
    }
};

}  // namespace game
