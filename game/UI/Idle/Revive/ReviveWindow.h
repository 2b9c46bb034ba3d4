#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/UI/Idle/Revive/ReviveEvents.h"

namespace engine {
class FrameLoop;
}

namespace game {

// The revive offer: the player takes the revive or lets its countdown run out. The countdown runs in
// unscaled time, as the game is paused while it is shown. One per battle scene.
class ReviveWindow {
public:
    using Dependencies = engine::TypeList<engine::FrameLoop&, engine::IPublisher<UseReviveEvent>&>;
    ReviveWindow(engine::FrameLoop& loop, engine::IPublisher<UseReviveEvent>& useRevive);

    // True when the player takes the revive; false when declined, when the countdown ends first or when
    // cancelled.
    engine::Task<bool> WaitForRevive(float countdownTime, engine::CancellationToken token);
    bool IsShown() const { return _shown; }
    // The player's answer to the offer shown now; nothing happens while none is shown.
    void Take();
    void Decline();

private:
    engine::FrameLoop& _loop;
    engine::IPublisher<UseReviveEvent>& _useRevive;
    bool _shown = false;
    std::optional<bool> _answer;
};

}  // namespace game
