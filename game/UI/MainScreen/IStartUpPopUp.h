#pragma once

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "game/Data/WindowType.h"

namespace game {

class UiWindowsManager;

// One kind of the hub's start-up pop-ups, as its feature offers it to the meta scene's start-up queue:
// whether it wants to show now (an in-memory query asked about once a frame) and its flow, which shows its
// windows and ends when they are closed. A kind that no feature offers never shows.
class IStartUpPopUp {
public:
    virtual ~IStartUpPopUp() = default;

    virtual WindowType Kind() const = 0;
    virtual bool ShouldShowStartUpPopUp() = 0;
    // Ends with OperationCanceledException when `cancellation` fires during a wait.
    virtual engine::Task<void> ShowStartUpPopUp(UiWindowsManager& windows,
                                                engine::CancellationToken cancellation) = 0;
};

}  // namespace game
