/*
 * Starts a manual save from a button and keeps a "last saved" text current. Update polls the
 * server state to enable the button, while a loop started in OnEnable rewrites the text until
 * OnDisable or destruction cancels it. Save hands the upload to the request blocker window and
 * returns its result.
 */
#include "game/UI/Server/ManualSaveButton.h"

#include "engine/async/Delay.h"
#include "engine/core/Exceptions.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/SaveLoad/LastSaveTimeProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Services/Saves/SavesManager.h"
#include "game/Services/Server/ServerManager.h"
#include "game/UI/Server/ServerRequestBlockerWindow.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void ManualSaveButton::Inject(SavesManager& savesManager, ServerManager& serverManager,
                              UiWindowsManager& uiWindowsManager, ITimeProvider& timeProvider,
                              ILocalizationManager& localizationManager,
                              LastSaveTimeProvider& lastSaveTimeProvider) {
    _savesManager = &savesManager;
    _serverManager = &serverManager;
    _uiWindowsManager = &uiWindowsManager;
    _timeProvider = &timeProvider;
    _localizationManager = &localizationManager;
    _lastSaveTimeProvider = &lastSaveTimeProvider;
}

void ManualSaveButton::Awake() {
    if (engine::Button* button = _saveButton.Get())
        button->OnClick().AddListener([this] { Save().Forget(); }).AddTo(DestroyCancellationToken());
}

void ManualSaveButton::OnEnable() {
    // A cancelled source can't be used again, so each enable makes a new one. Linking it to the
    // destroy token lets either event stop the loop.
    _cts.emplace(engine::CancellationTokenSource::CreateLinkedTokenSource({DestroyCancellationToken()}));
    RefreshText(_cts->Token()).Forget();
}

void ManualSaveButton::OnDisable() {
    if (!_cts) return;
    // Cancel comes before Dispose so that the loop waiting on this token is told to stop.
    _cts->Cancel();
    _cts->Dispose();
    _cts.reset();
}

void ManualSaveButton::Update() {
    // Checked every frame, so the button follows the server going away or coming back without any
    // event. Before injection it stays disabled.
    if (engine::Button* button = _saveButton.Get())
        button->SetInteractable(_serverManager && _serverManager->Available() && _serverManager->InitDone());
}

std::string ManualSaveButton::LastSaveText() const {
    if (!_lastSaveTimeProvider || !_timeProvider || !_localizationManager) return "-";
    const engine::DateTime last = _lastSaveTimeProvider->GetLastSaveTime();
    // A default DateTime stands for "no save yet"; without this check the text would show the time
    // elapsed since the earliest date.
    if (last == engine::DateTime()) return "-";
    const std::string ago =
        FormatExtensions::PrettifyShort(_timeProvider->GetTime() - last, *_localizationManager, true, true);
    return StringFormat::Format(_localizationManager->Localize(_lastSaveTimeFormatKey), {ago});
}

engine::Task<void> ManualSaveButton::RefreshText(engine::CancellationToken token) {
    // The component may be destroyed while the loop is suspended, so the loop condition tests this
    // reference before touching members again.
    engine::Ref<ManualSaveButton> self(this);
    while (self && !token.IsCancellationRequested()) {
        // Written before the first delay, so the text is current as soon as the button is enabled.
        if (engine::Text* text = _lastSaveText.Get()) text->SetText(LastSaveText());
        try {
            // Scaled time slows the refresh with the game: at an interval of 1 and half speed the
            // text changes every two real seconds, and while time is stopped it doesn't change.
            // The interval is read anew on each pass.
            co_await engine::Delay(_timeUpdateInterval, engine::DelayType::Scaled, token);
        } catch (const engine::OperationCanceledException&) {
            // Cancellation is the normal end of the loop, so it is swallowed instead of failing
            // the forgotten task.
            co_return;
        }
    }
}

// Returns false without showing anything when the services were not injected. The click handler
// discards the result, so it matters only to other callers.
engine::Task<bool> ManualSaveButton::Save() {
    if (!_uiWindowsManager || !_savesManager) co_return false;
    // Copied to a local so the callback captures the manager and not this; the callback then
    // doesn't read the button's members while the upload is under way.
    SavesManager* saves = _savesManager;
    ServerRequestBlockerWindow::ShowData data;
    data.DelayForShow = 0;
    data.ServerRequestCallback = [saves]() -> engine::Task<ServerRequestState> {
        // The blocker works with request states, so the plain bool is translated here; a save that
        // returns false is reported as Error.
        const bool saved = co_await saves->Save(true, true);
        co_return saved ? ServerRequestState::Success : ServerRequestState::Error;
    };
    ServerRequestBlockerWindow& blocker =
        _uiWindowsManager->Show<ServerRequestBlockerWindow>(std::move(data), true);
    // Uses the destroy token and not _cts, so disabling the button stops the text refresh but
    // doesn't cancel a running upload.
    const bool result = co_await blocker.DoServerRequest(DestroyCancellationToken());
    co_return result;
}

}  // namespace game
