/*
 * Mirrors a total kept elsewhere instead of counting messages: each event's mastery count replaces
 * the stored progress, and the base then checks it against the needed count.
 */
#pragma once

#include <utility>

#include "game/Data/Quests/Tasks/CombatMasteryUnlockTask.h"
#include "game/Meta/Tasks/BaseWithSubscriptionTaskWrapper.h"
#include "game/Progress/CombatMastership/Core/CombatMasteryEvents.h"

namespace game {

// Takes the player's combat mastery count after each increase, also when lower than stored.
class CombatMasteryUnlockTaskWrapper final
    : public BaseWithSubscriptionTaskWrapper<CombatMasteryUnlockTask, CombatMasteryUnlockEvent> {
public:
    CombatMasteryUnlockTaskWrapper(const CombatMasteryUnlockTask& data, ProgressGetter getter,
                                   ProgressSetter setter, CompleteAction complete,
                                   engine::ISubscriber<CombatMasteryUnlockEvent>& subscriber)
        : BaseWithSubscriptionTaskWrapper(data, std::move(getter), std::move(setter), std::move(complete),
                                          subscriber) {}

protected:
    // Set rather than Add, because the message carries a total: with 3 stored, a message of 5
    // leaves 5, where Add would give 8.
    void Handle(const CombatMasteryUnlockEvent& message) override { this->Set(message.NewMasteryCount); }
};

}  // namespace game
