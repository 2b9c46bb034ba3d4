/*
 * Runs the main window of the current event. OpenForCurrentEvent shows it with the theme's prefab,
 * Start wires the buttons, title and timer, and Update keeps the countdown and the login dot
 * current. The window stores no event of its own but asks the module each time, so every use copes
 * with the event being gone. A module reset closes it.
 */
#include "game/Meta/LimitedEvents/UI/LimitedEventWindow.h"

#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/Calendar/LoginRewardModule.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventData.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventsConfig.h"
#include "game/Meta/LimitedEvents/LimitedEventModule.h"
#include "game/Meta/LimitedEvents/UI/LimitedEventInfoPopup.h"
#include "game/Meta/LimitedEvents/UI/LimitedEventLoginWindow.h"

namespace game {

// Returns null when no event is running, so callers must check; otherwise the result points to the
// window that Show returned, which the caller does not own.
LimitedEventWindow* LimitedEventWindow::OpenForCurrentEvent(UiWindowsManager& windows,
                                                            LimitedEventModule& module) {
    const LimitedEventData* event = module.CurrentEvent();
    if (!event) return nullptr;
    return &windows.Show<LimitedEventWindow>(LimitedEventWindowShowData(event->Theme.MainScreenPrefabName),
                                             true);
}

void LimitedEventWindow::SetParameters(ShowData) {}

void LimitedEventWindow::Start() {
    if (engine::Button* back = _backButton.Get())
        _backClick = back->OnClick().AddListener([this] { Hide(); });
    if (engine::Button* info = _infoButton.Get())
        _infoClick = info->OnClick().AddListener([this] {
            // Tested at the press, not when wiring, so the button is hooked up even without a
            // windows manager.
            if (_windows)
                _windows->Show<LimitedEventInfoPopup>(
                    LimitedEventInfoPopupShowData(LimitedEventTab::Roulette, LimitedEventSubTab::Main), true);
        });
    if (engine::Button* login = _loginButton.Get())
        _loginClick = login->OnClick().AddListener([this] { OpenLogin(); });
    if (_module) _reset = _module->OnReset().Subscribe([this] { Close(); });
    // Without an event or a localization manager the title keeps the text from the layout.
    if (engine::Text* title = _title.Get(); title && _module && _localizationManager) {
        if (const LimitedEventData* event = _module->CurrentEvent())
            title->SetText(event->EventName(*_localizationManager));
    }
    // Timer and dot are set here so that the first frame does not show the layout's placeholder
    // state.
    UpdateTimer(GetTimeLeft());
    UpdatePoi();
}

void LimitedEventWindow::Update() {
    WindowWithVisualTimer::Update();
    UpdatePoi();
}

// The listeners capture this and have to be released with the window.
void LimitedEventWindow::OnDestroy() {
    _backClick.Dispose();
    _infoClick.Dispose();
    _loginClick.Dispose();
    _reset.Dispose();
}

void LimitedEventWindow::OnShow() {
    if (!_analytics || !_module) return;
    const LimitedEventData* event = _module->CurrentEvent();
    // The opening is reported even when no event is running, with an empty event name.
    _analytics->TrackEvent("open_events",
                           AnalyticsParameters{{"event", event ? event->EventName() : std::string()}},
                           AnalyticsNetworkType::Firebase);
}

// An inactive event gives zero, so the module is asked for the remaining time only while it is
// active.
engine::TimeSpan LimitedEventWindow::GetTimeLeft() {
    return _module && _module->IsActive() ? _module->GetRemainingTime() : engine::TimeSpan::Zero;
}

void LimitedEventWindow::UpdatePoi() {
    engine::SceneObject* poi = _loginPoi.Get();
    if (!poi) return;
    bool shown = false;
    if (_module && _module->CurrentEvent() && _loginRewardModule) {
        // The login reward is optional in the config: with none set, the dot stays off and
        // OpenLogin shows nothing.
        if (const LoginRewardConfig* login = _module->Config().LoginRewardConfig.TryGet())
            shown = _loginRewardModule->HasUnclaimedRewards(*login);
    }
    // Compared first because this runs each frame and the state seldom changes.
    if (poi->ActiveSelf() != shown) poi->SetActive(shown);
}

void LimitedEventWindow::OpenLogin() {
    // The event can end while the window is open, so it is checked again at the press.
    if (!_windows || !_module || !_module->CurrentEvent()) return;
    if (const LoginRewardConfig* login = _module->Config().LoginRewardConfig.TryGet())
        _windows->Show<LimitedEventLoginWindow>(LimitedEventLoginWindowShowData(*login, *_module), true);
}

// Used by the back button; it goes through the appear animation's helper, whereas Close destroys
// the object directly.
void LimitedEventWindow::Hide() {
    AnimateAppearFullScreen::HideWindow(_appear.Get(), GetObject());
}

void LimitedEventWindow::Close() {
    engine::Destroy(GetObject());
}

}  // namespace game
