/*
 * Ties run starts to a task's progress, with no filter of its own.
 */
#pragma once

#include <utility>

#include "game/Battle/Session/BattleRunEvents.h"
#include "game/Data/Quests/Tasks/StartRunTask.h"
#include "game/Meta/Tasks/BaseWithSubscriptionTaskWrapper.h"

namespace game {

// Counts the runs started, one per run.
class StartRunTaskWrapper final : public BaseWithSubscriptionTaskWrapper<StartRunTask, RunStartedEvent> {
public:
    // Only passes the arguments on. The class does not override Handle, so the base's handling
    // applies to every RunStartedEvent.
    StartRunTaskWrapper(const StartRunTask& data, ProgressGetter getter, ProgressSetter setter,
                        CompleteAction complete, engine::ISubscriber<RunStartedEvent>& subscriber)
        : BaseWithSubscriptionTaskWrapper(data, std::move(getter), std::move(setter), std::move(complete),
                                          subscriber) {}
};

}  // namespace game
