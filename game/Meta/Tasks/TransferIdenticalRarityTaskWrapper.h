/*
 * Turns each rarity transfer message into at most one step of task progress. The base class
 * receives the subscriber and the progress callbacks; the override of Handle only decides whether
 * a message counts.
 */
#pragma once

#include <utility>

#include "game/Data/Quests/Tasks/TransferIdenticalRarityTask.h"
#include "game/Meta/Tasks/BaseWithSubscriptionTaskWrapper.h"
#include "game/Progress/Equipment/Parts/PartEvents.h"

namespace game {

// Counts rarity transfers between two parts of equal rarity.
class TransferIdenticalRarityTaskWrapper final
    : public BaseWithSubscriptionTaskWrapper<TransferIdenticalRarityTask, TransferRarityEvent> {
public:
    TransferIdenticalRarityTaskWrapper(const TransferIdenticalRarityTask& data, ProgressGetter getter,
                                       ProgressSetter setter, CompleteAction complete,
                                       engine::ISubscriber<TransferRarityEvent>& subscriber)
        : BaseWithSubscriptionTaskWrapper(data, std::move(getter), std::move(setter), std::move(complete),
                                          subscriber) {}

protected:
    void Handle(const TransferRarityEvent& message) override {
        // A transfer between unequal rarities leaves progress untouched; a matching pair adds 1,
        // whatever the rarity is.
        if (message.FirstRarity != message.SecondRarity) return;
        this->Add(1);
    }
};

}  // namespace game
