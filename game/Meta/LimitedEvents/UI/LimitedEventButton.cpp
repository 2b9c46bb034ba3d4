/*
 * Keeps the hub button in step with the limited-event and login modules. Start hides the object
 * while the events are locked; otherwise it subscribes to taps and claimed rewards, then fills the
 * title, timer and red dot once. Later claims refresh the dot and a language change refreshes the
 * title. The injected pointers may be null, so the methods check those they use.
 */
#include "game/Meta/LimitedEvents/UI/LimitedEventButton.h"

#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/Calendar/LoginRewardModule.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventData.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventsConfig.h"
#include "game/Meta/LimitedEvents/LimitedEventModule.h"
#include "game/Meta/LimitedEvents/UI/LimitedEventInfoPopup.h"
#include "game/Meta/LimitedEvents/UI/LimitedEventWindow.h"

namespace game {

void LimitedEventButton::Start() {
    // Returns before any subscription is made, so a hidden button reacts to neither taps nor
    // claims.
    if (!_module || !_module->IsUnlocked()) {
        GetObject().SetActive(false);
        return;
    }
    if (engine::Button* button = _button.Get())
        _click = button->OnClick().AddListener([this] { OpenCalendar(); });
    if (_loginRewardModule)
        _loginClaims = _loginRewardModule->OnRewardReceived.Subscribe([this](const auto&) { UpdatePoi(); });
    UpdateTitle();
    UpdateTimer(GetTimeLeft());
    UpdatePoi();
}

void LimitedEventButton::OnDestroy() {
    _click.Dispose();
    _loginClaims.Dispose();
}

void LimitedEventButton::OnLanguageChanged(const LocalizationChanged&) {
    UpdateTitle();
}

void LimitedEventButton::UpdateTitle() {
    engine::Text* title = _title.Get();
    if (!title || !_module || !_localizationManager) return;
    const LimitedEventData* event = _module->CurrentEvent();
    if (!event) event = _module->UpcomingEvent();
    title->SetText(event ? event->EventName(*_localizationManager) : std::string());
}

void LimitedEventButton::UpdatePoi() {
    engine::SceneObject* poi = _poi.Get();
    if (!poi) return;
    bool shown = false;
    // The dot needs a running event whose config resolves to a login ladder; if either is missing
    // it is switched off, not left as it was.
    if (_module && _module->CurrentEvent() && _loginRewardModule) {
        if (const LoginRewardConfig* login = _module->Config().LoginRewardConfig.TryGet())
            shown = _loginRewardModule->HasUnclaimedRewards(*login);
    }
    poi->SetActive(shown);
}

void LimitedEventButton::OpenCalendar() {
    if (!_windows || !_module) return;
    // The pop-up is the fallback for a false result, and its text key is then
    // LimitedEvents_Roulette_Main_Info whichever event is coming.
    if (LimitedEventWindow::OpenForCurrentEvent(*_windows, *_module)) return;
    _windows->Show<LimitedEventInfoPopup>(
        LimitedEventInfoPopupShowData(LimitedEventTab::Roulette, LimitedEventSubTab::Main), true);
}

engine::TimeSpan LimitedEventButton::GetTimeLeft() {
    if (!_module) return engine::TimeSpan::Zero;
    return _module->IsActive() ? _module->GetRemainingTime() : _module->GetTimeUntilStart();
}

}  // namespace game
