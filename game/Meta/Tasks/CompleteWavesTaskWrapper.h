#pragma once

#include <cstdint>
#include <utility>

#include "game/Data/Quests/Tasks/CompleteWavesTask.h"
#include "game/Meta/Tasks/BaseWithSubscriptionTaskWrapper.h"
#include "game/Progress/Levels/Events/LevelEvents.h"

namespace game {

// Counts finished waves, of the task's mode when it names one: a wave counts when it ends as the wave
// last announced (the first wave of a chapter is announced apart and never counts).
class CompleteWavesTaskWrapper final
    : public BaseWithSubscriptionTaskWrapper<CompleteWavesTask, WaveFinishedEvent> {
public:
    CompleteWavesTaskWrapper(const CompleteWavesTask& data, ProgressGetter getter, ProgressSetter setter,
                             CompleteAction complete, engine::ISubscriber<WaveFinishedEvent>& finished,
                             engine::ISubscriber<NewWaveEvent>& newWave)
        : BaseWithSubscriptionTaskWrapper(data, std::move(getter), std::move(setter), std::move(complete),
                                          finished) {
        if (IsDisposed()) return;
        _disposable = Listen(newWave, [this](const NewWaveEvent& message) {
            if (!message.IsFirstWave) _lastWaveIndex = message.GlobalIdx;
        });
    }

protected:
    void DropSubscriptions() override {
        BaseWithSubscriptionTaskWrapper::DropSubscriptions();
        _disposable.Dispose();
    }
    void Handle(const WaveFinishedEvent& message) override {
        if (Data.LevelMode.Enabled() && Data.LevelMode.Value() != message.Mode) return;
        if (message.WaveIndex != _lastWaveIndex) return;
        Add(1);
    }

private:
    engine::Subscription _disposable;
    std::int32_t _lastWaveIndex = -1;
};

}  // namespace game
