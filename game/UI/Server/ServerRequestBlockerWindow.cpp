/*
 * Covers the screen during a server request and turns the request's answer into a view and a bool.
 * OnShow resets the state for a new session and starts the delay timer; DoServerRequest then runs
 * the callback, stores the answer in _requestState and waits frame by frame until Close has
 * written the final state into the shared _closedWith cell. The try-again path only changes
 * _requestState, so the first awaiter picks up its outcome through that same cell. Coroutines hold
 * a Ref to the window and compare session numbers, because the window can be destroyed or shown
 * again while they are suspended.
 */
#include "game/UI/Server/ServerRequestBlockerWindow.h"

#include <memory>
#include <string>

#include "engine/async/Delay.h"
#include "engine/async/FrameAwaiters.h"
#include "engine/core/Exceptions.h"
#include "game/Battle/RunAnalytics/AnalyticsUIExtensions.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/CompanyContactInfoConfig.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

namespace {

// Gives the state's name for the exception text in CheckPossible; a value outside the enum falls
// through the switch to "?".
const char* StateName(ServerRequestState state) {
    switch (state) {
        case ServerRequestState::None:
            return "None";
        case ServerRequestState::InProgress:
            return "InProgress";
        case ServerRequestState::Success:
            return "Success";
        case ServerRequestState::Error:
            return "Error";
        case ServerRequestState::Custom:
            return "Custom";
    }
    return "?";
}

}  // namespace

void ServerRequestBlockerWindow::Awake() {
    for (engine::Ref<engine::Button>& each : _closeButtons)
        if (engine::Button* button = each.Get())
            button->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    if (engine::Button* again = _tryAgainButton.Get())
        again->OnClick()
            .AddListener([this] { TryDoServerRequestAgain().Forget(); })
            .AddTo(DestroyCancellationToken());
}

void ServerRequestBlockerWindow::OnDestroy() {
    CancelDelay();
}

void ServerRequestBlockerWindow::OnShow() {
    if (_analytics) _analytics->TrackWindowOpened(GetAnalyticsWindowName());
    if (engine::Text* support = _supportText.Get(); support && _localizationManager && _contactInfo)
        support->SetText(StringFormat::Format(_localizationManager->Localize(_supportTextKey),
                                              {_contactInfo->SupportEmail}));
    _wasClosed = false;
    ++_session;
    // A new cell instead of a cleared one: requests of an earlier show hold the old cell and so
    // never read this show's closing state.
    _closedWith = std::make_shared<std::optional<ServerRequestState>>();
    _requestState = ServerRequestState::None;
    UpdateProgressState();
    // The timer of an earlier show has to stop before a new source is made, or it could switch
    // this show to the progress view too early.
    CancelDelay();
    _ctx.emplace();
    ShowProgressAfterDelay(_ctx->Token()).Forget();
}

engine::Task<void> ServerRequestBlockerWindow::ShowProgressAfterDelay(engine::CancellationToken token) {
    engine::Ref<ServerRequestBlockerWindow> self(this);
    try {
        co_await engine::Delay(_showData.DelayForShow, engine::DelayType::Scaled, token);
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    if (!self || token.IsCancellationRequested()) co_return;
    // Only an undecided request moves on to InProgress; an outcome that is already set keeps its
    // view.
    if (_requestState == ServerRequestState::None) _requestState = ServerRequestState::InProgress;
    UpdateProgressState();
}

void ServerRequestBlockerWindow::UpdateProgressState() {
    // Custom has no view here, so the window closes, and since Close records Custom,
    // DoServerRequest yields false.
    if (_requestState == ServerRequestState::Custom) {
        Close();
        return;
    }
    if (engine::SceneObject* o = _inProgressState.Get())
        o->SetActive(_requestState == ServerRequestState::InProgress);
    if (engine::SceneObject* o = _successState.Get())
        o->SetActive(_requestState == ServerRequestState::Success);
    if (engine::SceneObject* o = _errorState.Get()) o->SetActive(_requestState == ServerRequestState::Error);
}

void ServerRequestBlockerWindow::CancelDelay() {
    // An empty source means there is nothing to cancel, so Close and OnDestroy can both call this
    // in either order.
    if (!_ctx) return;
    _ctx->Cancel();
    _ctx->Dispose();
    _ctx.reset();
}

void ServerRequestBlockerWindow::Close() {
    // Close can be reached from the buttons, a Custom answer and cancellation; the guard keeps the
    // analytics event, the recorded state and the destruction to one time per show.
    if (_wasClosed) return;
    CancelDelay();
    if (_analytics) _analytics->TrackWindowClosed(GetAnalyticsWindowName());
    _wasClosed = true;
    *_closedWith = _requestState;
    engine::Destroy(GetObject());
}

void ServerRequestBlockerWindow::CheckPossible(ServerRequestState state) {
    if (state == ServerRequestState::None || state == ServerRequestState::InProgress)
        throw engine::InvalidOperationException(std::string("ServerRequestState is in impossible state: ") +
                                                StateName(state));
}

engine::Task<bool> ServerRequestBlockerWindow::DoServerRequest(engine::CancellationToken token) {
    // The window may be destroyed while the request runs (its scene left, a close button): from then
    // on nothing of it is touched.
    engine::Ref<ServerRequestBlockerWindow> self(this);
    // Copied to locals before the first await, since the members may belong to another show, or be
    // gone, once the callback returns.
    const std::shared_ptr<std::optional<ServerRequestState>> closedWith = _closedWith;
    const std::uint64_t session = _session;
    std::function<engine::Task<ServerRequestState>()> callback = _showData.ServerRequestCallback;
    if (!callback) throw engine::InvalidOperationException("The request blocker was shown without a request");
    const ServerRequestState result = co_await callback();
    if (token.IsCancellationRequested()) {
        if (self) Close();
        co_return false;
    }
    CheckPossible(result);
    // A state recorded at closing wins over the late answer: closed during the progress view, the
    // cell holds InProgress and the result is false even if the request then succeeds. A window
    // destroyed without Close leaves the cell empty, which also gives false.
    if (!self || closedWith->has_value())
        co_return closedWith->has_value() && **closedWith == ServerRequestState::Success;
    // The window was shown again for another request meanwhile: this answer stands on its own.
    if (_session != session) co_return result == ServerRequestState::Success;
    const ServerRequestState previous = _requestState;
    _requestState = result;
    // The answer came before the progress view appeared. Success then closes at once without
    // showing the success view, and the wait below ends immediately with true; other answers stop
    // the timer and update the view.
    if (previous == ServerRequestState::None) {
        if (result == ServerRequestState::Success) {
            Close();
        } else {
            CancelDelay();
            UpdateProgressState();
        }
    } else {
        UpdateProgressState();
    }
    // The window is destroyed at the end of the frame it closed in: its closing state is kept apart.
    while (!closedWith->has_value()) {
        if (!self) co_return false;
        if (_session != session) co_return result == ServerRequestState::Success;
        if (token.IsCancellationRequested()) {
            Close();
            co_return false;
        }
        // Each frame the loop checks again for closing, destruction, a new show and cancellation.
        // If the first answer is Error, a retry gives Success and the player then closes, the cell
        // holds Success and the result is true.
        co_await engine::NextFrame();
    }
    co_return **closedWith == ServerRequestState::Success;
}

engine::Task<void> ServerRequestBlockerWindow::TryDoServerRequestAgain() {
    engine::Ref<ServerRequestBlockerWindow> self(this);
    std::function<engine::Task<ServerRequestState>()> callback = _showData.ServerRequestCallback;
    if (!callback) co_return;
    const std::uint64_t session = _session;
    const ServerRequestState result = co_await callback();
    CheckPossible(result);
    // An answer for a closed, destroyed or newly shown window is dropped, so it cannot overwrite
    // the state of another request.
    if (!self || _wasClosed || _session != session) co_return;
    _requestState = result;
    UpdateProgressState();
}

}  // namespace game
