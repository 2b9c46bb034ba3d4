#pragma once

#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Progress/Levels/Events/LevelEvents.h"

namespace engine {
class FrameLoop;
}

namespace game {

class IAnalyticsProvider;

// The game's pause by the time scale: pausing remembers the scale to restore and reports the pause. One
// for the whole application; main thread only.
class PauseManager {
public:
    using Dependencies =
        engine::TypeList<engine::IPublisher<GameOnPauseEvent>&, IAnalyticsProvider&, engine::FrameLoop&>;
    PauseManager(engine::IPublisher<GameOnPauseEvent>& gameOnPauseEvent,
                 IAnalyticsProvider& analyticsProvider, engine::FrameLoop& loop);

    // The time scale is 0.
    bool IsPause() const;
    // A second pause while paused publishes and reports nothing; a resume always does both.
    void Pause(bool isPause);
    // While paused: the scale to restore on resume, and true. Otherwise false, nothing changes.
    bool TryChangeTimeScaleDuringPause(float scale);
    // For a time-scale reset done outside (back to the meta scene): the next pause is a first one again.
    void ClearPausedMark() { _alreadyPaused = false; }

private:
    IAnalyticsProvider& _analyticsProvider;
    float _prevScale = 1;
    engine::IPublisher<GameOnPauseEvent>& _gameOnPauseEvent;
    bool _alreadyPaused = false;
    engine::FrameLoop& _loop;
};

}  // namespace game
