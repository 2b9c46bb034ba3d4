#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/CancellationToken.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"

namespace game {

// Shown while the start reaches the game server: a progress state, a connected state and a retry
// state with its button.
class ConnectingToServerWindow : public engine::Component, public IUiWindow<ConnectingToServerWindow> {
public:
    static constexpr std::string_view TypeName = "ConnectingToServerWindow";

    engine::Ref<engine::SceneObject> _progressState;
    engine::Ref<engine::SceneObject> _connectedState;
    engine::Ref<engine::SceneObject> _retryState;
    engine::Ref<engine::Button> _retryButton;

    void Start() override;

    engine::Component& WindowComponent() override { return *this; }

    // Shows the window in its progress state.
    void SetLoadingState();
    // Shows the connected state and hides the window.
    void SetConnectedState();
    // Shows the window in its retry state.
    void SetFailedState();
    // Completes at the next click of the retry button.
    engine::Task<void> WaitForRetry(engine::CancellationToken token);
    // What a click of the retry button does.
    void Retry();

    template <class V>
    void Visit(V& v) {
        v("_progressState", _progressState);
        v("_connectedState", _connectedState);
        v("_retryState", _retryState);
        v("_retryButton", _retryButton);
    }

private:
    void ShowState(engine::Ref<engine::SceneObject>& state);

    std::optional<engine::TaskCompletionSource<void>> _retry;
};

}  // namespace game
