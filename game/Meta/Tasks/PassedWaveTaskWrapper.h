#pragma once

#include <utility>

#include "game/Data/Quests/Tasks/PassedWaveTask.h"
#include "game/Meta/Tasks/BaseWithSubscriptionTaskWrapper.h"
#include "game/Progress/Levels/Events/LevelEvents.h"

namespace game {

// Takes the highest finished wave of the task's mode; may start from the waves passed so far.
class PassedWaveTaskWrapper final
    : public BaseWithSubscriptionTaskWrapper<PassedWaveTask, WaveFinishedEvent> {
public:
    PassedWaveTaskWrapper(const PassedWaveTask& data, ProgressGetter getter, ProgressSetter setter,
                          CompleteAction complete, engine::ISubscriber<WaveFinishedEvent>& subscriber)
        : BaseWithSubscriptionTaskWrapper(data, std::move(getter), std::move(setter), std::move(complete),
                                          subscriber) {}

protected:
    void Handle(const WaveFinishedEvent& message) override {
        if (message.Mode != Data.TargetMode || message.WaveIndex < Read()) return;
        Set(message.WaveIndex);
    }
};

}  // namespace game
