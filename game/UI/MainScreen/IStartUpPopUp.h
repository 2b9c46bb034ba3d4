#pragma once

#include <utility>

#include "engine/async/FrameAwaiters.h"
#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/WindowType.h"

namespace game {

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

    // Shows window T, then waits, a frame at a time, until no T is active; a cancellation ends the wait
    // quietly.
    template <class T>
    static engine::Task<void> OpenWindowAndWait(UiWindowsManager& windows,
                                                engine::CancellationToken cancellation) {
        windows.Show<T>();
        co_await WaitWhileActive<T>(windows, std::move(cancellation));
    }
    // The same with parameters, which replace those of an instance already shown.
    template <class T, class TP>
    static engine::Task<void> OpenWindowAndWait(UiWindowsManager& windows,
                                                engine::CancellationToken cancellation, TP parameters) {
        windows.Show<T, TP>(std::move(parameters), true);
        co_await WaitWhileActive<T>(windows, std::move(cancellation));
    }

private:
    template <class T>
    static engine::Task<void> WaitWhileActive(UiWindowsManager& windows,
                                              engine::CancellationToken cancellation) {
        while (windows.IsActive<T>()) {
            const bool next = co_await engine::NextFrame(cancellation).SuppressCancellationThrow();
            if (!next) co_return;
        }
    }
};

}  // namespace game
