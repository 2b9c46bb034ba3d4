#pragma once

#include "engine/async/ReactiveProperty.h"
#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"

namespace game {

// A window that says whether it is shown, so that a flow can open it and await its closing. The window
// owns IsShown and sets it false whenever it closes itself; the manager's Hide does not touch it. The
// waits end with OperationCanceledException when their token is cancelled.
class IAwaitableWindow : public virtual IUiWindow<> {
public:
    virtual engine::ReactiveProperty<bool>& IsShown() = 0;
    // The manager's show: IsShown becomes true.
    void OnShow() override { IsShown().SetValue(true); }
    // Ends with the first value of IsShown that is true, the current one included.
    virtual engine::Task<void> WaitUntilShown(engine::CancellationToken token);
    // Ends with the first value of IsShown that is false, the current one included.
    virtual engine::Task<void> WaitUntilClosed(engine::CancellationToken token);
    // Waits for the show first when the window is not shown now, then for the closing.
    virtual engine::Task<void> WaitUntilShownAndClosed(engine::CancellationToken token);
    // IsShown false, then the window's object deactivated.
    virtual void ForceClose();
};

}  // namespace game
