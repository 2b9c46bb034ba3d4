/*
 * Tracks a best level rather than a number of completions, so the progress can jump several levels
 * at once.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "game/Data/Quests/Tasks/CompleteChallengeLevelTask.h"
#include "game/Meta/Tasks/BaseWithSubscriptionTaskWrapper.h"
#include "game/Progress/ChallengeModes/ChallengeModeEvents.h"

namespace game {

// Takes the highest passed level of the task's challenge mode, starting from the one already passed.
class CompleteChallengeLevelTaskWrapper final
    : public BaseWithSubscriptionTaskWrapper<CompleteChallengeLevelTask, ChallengeLevelCompleted> {
public:
    CompleteChallengeLevelTaskWrapper(const CompleteChallengeLevelTask& data, ProgressGetter getter,
                                      ProgressSetter setter, CompleteAction complete,
                                      engine::ISubscriber<ChallengeLevelCompleted>& subscriber,
                                      std::int32_t maxPassedLevel)
        : BaseWithSubscriptionTaskWrapper(data, std::move(getter), std::move(setter), std::move(complete),
                                          subscriber) {
        // The base constructor may already have completed the task, hence the check. Otherwise the
        // larger value wins: 4 stored and 7 passed gives 7.
        if (!IsDisposed()) Set(std::max<std::int64_t>(Read(), maxPassedLevel));
    }

protected:
    void Handle(const ChallengeLevelCompleted& message) override {
        // Other modes and levels that bring no new best are dropped: with 7 stored, level 5
        // changes nothing and level 9 stores 9.
        if (message.Mode != Data.LevelMode || message.ReachedLvl <= Read()) return;
        Set(message.ReachedLvl);
    }
};

}  // namespace game
