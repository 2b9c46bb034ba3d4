/*
 * Adds one to the progress for each OfflineRewardReceived message, whatever the message carries,
 * through the base's default Handle. The base constructor also checks the stored progress, so a
 * wrapper created at or above a needed count of zero or more completes during construction.
 */
#pragma once

#include <utility>

#include "game/Data/Quests/Tasks/CollectOfflineRewardTask.h"
#include "game/Meta/IdleOfflineReward/OfflineRewardEvents.h"
#include "game/Meta/Tasks/BaseWithSubscriptionTaskWrapper.h"

namespace game {

// Counts the claims of the offline reward.
class CollectOfflineRewardTaskWrapper final
    : public BaseWithSubscriptionTaskWrapper<CollectOfflineRewardTask, OfflineRewardReceived> {
public:
    CollectOfflineRewardTaskWrapper(const CollectOfflineRewardTask& data, ProgressGetter getter,
                                    ProgressSetter setter, CompleteAction complete,
                                    engine::ISubscriber<OfflineRewardReceived>& subscriber)
        : BaseWithSubscriptionTaskWrapper(data, std::move(getter), std::move(setter), std::move(complete),
                                          subscriber) {}
};

}  // namespace game
