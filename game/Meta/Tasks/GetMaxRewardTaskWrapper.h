/*
 * Adds one to the progress for each GetMaxRewardEvent, leaving subscription, storage and
 * completion to the base. The message itself is not inspected, so its publisher alone decides when
 * the top milestone counts as reached.
 */
#pragma once

#include <utility>

#include "game/Data/Quests/Tasks/GetMaxRewardTask.h"
#include "game/Meta/Tasks/BaseWithSubscriptionTaskWrapper.h"
#include "game/Meta/Tasks/TaskEvents.h"

namespace game {

// Counts the times the daily list's points land on its top milestone.
class GetMaxRewardTaskWrapper final
    : public BaseWithSubscriptionTaskWrapper<GetMaxRewardTask, GetMaxRewardEvent> {
public:
    GetMaxRewardTaskWrapper(const GetMaxRewardTask& data, ProgressGetter getter, ProgressSetter setter,
                            CompleteAction complete, engine::ISubscriber<GetMaxRewardEvent>& subscriber)
        : BaseWithSubscriptionTaskWrapper(data, std::move(getter), std::move(setter), std::move(complete),
                                          subscriber) {}
};

}  // namespace game
