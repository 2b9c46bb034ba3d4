/*
 * Runs the in-battle pause: Start wires the buttons, OnShow and Close report to analytics, and
 * Leave ends the run. Leave goes through Close first, so the pause is dealt with and
 * "continue_game" sent before the save and the give-up event. Both share _continueSent, which lets
 * a showing end only once. CheckLeaveEnabled runs from Start and then from its own tutorial
 * subscription while the lock holds.
 */
#include "game/UI/Battle/InGamePause/PauseWindow.h"

#include "engine/core/Time.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/UI/Battle/InGamePause/IPauseSaves.h"
#include "game/UI/Framework/Idle/Settings/SettingsPanel.h"
#include "game/Utils/EnumExtensions.h"

namespace game {

void PauseWindow::Inject(PauseManager& pauseManager, UiWindowsManager& windowsManager,
                         ILocksResolver& locksResolver, IdleLevelDataHolder& levelDataHolder,
                         IPauseSaves& savesManager, engine::ISubscriber<TutorialStepUpdated>& tutorSub,
                         engine::IPublisher<GiveUpEvent>& giveUpPub, BattleRunData& battleRunData,
                         IAnalyticsProvider& analyticsProvider) {
    PauseWindowBase::Inject(pauseManager, windowsManager);
    _locksResolver = &locksResolver;
    _idleLevelDataHolder = &levelDataHolder;
    _savesManager = &savesManager;
    _tutorSub = &tutorSub;
    _giveUpPub = &giveUpPub;
    _battleRunData = &battleRunData;
    _analyticsProvider = &analyticsProvider;
}

void PauseWindow::InjectFrom(engine::Container& resolver) {
    engine::detail::InjectMethod(*this, resolver);
}

void PauseWindow::Start() {
    PauseWindowBase::Start();
    if (engine::Button* leave = _leaveBtn.Get())
        leave->OnClick().AddListener([this] { Leave(); }).AddTo(DestroyCancellationToken());
    if (engine::Button* settings = _openSettingsBtn.Get()) {
        settings->OnClick()
            .AddListener([this] {
                if (SettingsPanel* panel = _settingsPanel.Get()) panel->Show();
            })
            .AddTo(DestroyCancellationToken());
    }
    CheckLeaveEnabled();
}

void PauseWindow::CheckLeaveEnabled() {
    // Without a resolver the leave button counts as unlocked, so Inject must run before Start for
    // the lock to matter.
    const bool unlocked = _locksResolver == nullptr || _locksResolver->IsUnlocked(_leaveLock.get());
    if (engine::Button* leave = _leaveBtn.Get()) leave->SetInteractable(unlocked);
    if (unlocked) {
        // Once the lock is open, tutorial steps no longer trigger this check.
        _checkSub.reset();
        return;
    }
    // A subscription already held is kept, so repeated checks while locked do not stack handlers.
    if (_checkSub || !_tutorSub) return;
    _checkSub.emplace(_tutorSub->Subscribe([this](const TutorialStepUpdated&) { CheckLeaveEnabled(); }));
}

void PauseWindow::OnShow() {
    PauseWindowBase::OnShow();
    _continueSent = false;
    if (!_analyticsProvider || !_battleRunData) return;
    AnalyticsParameters parameters;
    parameters.Add("wave", _battleRunData->CurrentWaveNumber());
    _analyticsProvider->TrackEvent("game_paused", parameters, AnalyticsNetworkType::Firebase);
}

void PauseWindow::Close() {
    // One closing per showing: a second tap before the window is gone reports nothing again.
    if (_continueSent) return;
    // Set before the base closes, because that raises OnClosed: a handler calling Close or Leave
    // again returns at once.
    _continueSent = true;
    PauseWindowBase::Close();
    // The members can still be read here, since the destroyed window lives until the frame ends.
    if (!_analyticsProvider || !_battleRunData || !_idleLevelDataHolder) return;
    AnalyticsParameters parameters;
    parameters.Add("wave", _battleRunData->CurrentWaveNumber());
    parameters.Add("mode", EnumExtensions::ToStringCached(_idleLevelDataHolder->Mode));
    parameters.Add("speedup", static_cast<float>(engine::Time::TimeScale()));
    _analyticsProvider->TrackEvent("continue_game", parameters, AnalyticsNetworkType::Firebase);
}

void PauseWindow::Leave() {
    // Tested before Close, which sets the flag itself. A leave tap that follows a continue tap in
    // the same frame thus neither gives up nor ends the run.
    if (_continueSent) return;
    Close();
    if (_savesManager) _savesManager->StartLocalSave();
    if (_giveUpPub) _giveUpPub->Publish(GiveUpEvent{});
    // FinishRun may be unset; the window is then closed, and the save and event have gone out, but
    // the run is not ended from here.
    if (_idleLevelDataHolder && _idleLevelDataHolder->FinishRun && UIWindowsManager && _battleRunData)
        _idleLevelDataHolder->FinishRun(*UIWindowsManager, *_battleRunData, RunEndType::Exit);
}

void PauseWindow::OnDestroy() {
    // Needed when the window goes while the lock still holds, as the handler captures this window.
    _checkSub.reset();
}

}  // namespace game
