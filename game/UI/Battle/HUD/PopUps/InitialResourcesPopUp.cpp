/*
 * Applies the starting resources during the controller's check and decides there whether the
 * window is shown. Check locks the upgrades panel and notes the time; closing the window leads to
 * OnPlayAfterSkip, which unlocks the panel and reports the time spent. Between the two, other
 * pop-ups may hide the window and bring it back without ending that span.
 */
#include "game/UI/Battle/HUD/PopUps/InitialResourcesPopUp.h"

#include "engine/core/Time.h"
#include "engine/di/detail/Arguments.h"
#include "engine/scene/SceneObject.h"
#include "engine/serialization/EnumNames.h"
#include "game/Battle/RunAnalytics/AnalyticsUIExtensions.h"
#include "game/Battle/RunRecord/Experience/InitialResourceApplier.h"
#include "game/Battle/RunRecord/Experience/InitialResourceController.h"
#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Loading/LevelModeExtensions.h"
#include "game/UI/Battle/HUD/CollapsingTab.h"
#include "game/UI/Battle/InGamePause/PauseWindowBase.h"

namespace game {

void InitialResourcesPopUp::Inject(UiWindowsManager& windowsManager,
                                   InitialResourceController& initialResourceController,
                                   InitialResourceApplier& initialResourceApplier,
                                   IAnalyticsProvider& analytics, IdleLevelDataHolder& idleLevelDataHolder,
                                   AnalyticsUIExtensions* analyticsExtensions) {
    PlaymodePopUp::Inject(windowsManager);
    _initialResourceController = &initialResourceController;
    _initialResourceApplier = &initialResourceApplier;
    _analytics = &analytics;
    _idleLevelDataHolder = &idleLevelDataHolder;
    // May be null; the closing event is then sent with the execution time as its one parameter.
    _analyticsExtensions = analyticsExtensions;
}

void InitialResourcesPopUp::InjectFrom(engine::Container& resolver) {
    engine::detail::InjectMethod(*this, resolver);
}

std::string InitialResourcesPopUp::ResourceSource(LevelMode mode) {
    if (LevelModeExtensions::IsProgressionMode(mode)) return "skipTicket";
    // The prefix is the enumerator's name, so renaming a mode also changes the source string
    // passed on.
    return std::string(engine::EnumName(mode)) + "ResourcesAtStart";
}

void InitialResourcesPopUp::Start() {
    // The window's closing is the one trigger of OnPlayAfterSkip; with no window set, nothing is
    // subscribed.
    if (PauseWindowBase* window = _initialResWindow.Get())
        _closed.emplace(window->OnClosed.Subscribe([this] { OnPlayAfterSkip(); }));
}

void InitialResourcesPopUp::OnDestroy() {
    _closed.reset();
}

engine::Task<void> InitialResourcesPopUp::Check() {
    if (!_initialResourceApplier || !_initialResourceController || !_idleLevelDataHolder) co_return;
    // Must come before the test below, which reads the flag that tells whether resources were
    // applied.
    _initialResourceApplier->ApplyInitialResources(ResourceSource(_idleLevelDataHolder->Mode));
    const bool show = _initialResourceApplier->InitialResourcesApplied ||
                      _initialResourceController->WillApplyInitialResources();
    // The window's object is set both ways, so one left active in the layout is switched off when
    // there is nothing to spend.
    if (PauseWindowBase* window = _initialResWindow.Get()) window->GetObject().SetActive(show);
    SetVisible(show);
    CollapsingTab* tab = _upgradesTab.Get();
    // Runs even when the window stays hidden; the lock for the shown case follows it, so that the
    // lock has the last word.
    if (tab) tab->CheckCollapseEnabled();
    if (!show) co_return;
    if (tab) tab->DisableCollapse();
    _statUpgradeStartTime = engine::Time::TimeSinceStart();
    // Uses up the flag, so the same grant does not show the window again at a later check.
    _initialResourceApplier->InitialResourcesApplied = false;
}

void InitialResourcesPopUp::OnPlayAfterSkip() {
    // Undoes the lock set in Check. This and the hiding come before the analytics test, so they
    // happen without a provider too.
    if (CollapsingTab* tab = _upgradesTab.Get()) tab->EnableCollapse();
    SetVisible(false);
    if (!_analytics) return;
    AnalyticsParameters parameters =
        _analyticsExtensions ? _analyticsExtensions->GetStatParams() : AnalyticsParameters{};
    // Game time: a pause while the window is open does not count.
    parameters.Add("ExecutionTime",
                   static_cast<float>(engine::Time::TimeSinceStart() - _statUpgradeStartTime));
    // A window shown at 12.5 seconds and closed at 20 reports an ExecutionTime of 7.5.
    _analytics->TrackEvent("PlayButtonCore", parameters, AnalyticsNetworkType::DefaultNetworks);
}

void InitialResourcesPopUp::OnOtherPopUpShow() {
    // Only the object is switched off; the visible state is left alone, because OnOtherPopUpHide
    // reads it to know what to restore.
    if (PauseWindowBase* window = _initialResWindow.Get()) window->GetObject().SetActive(false);
}

void InitialResourcesPopUp::OnOtherPopUpHide() {
    // Restores the remembered state and not simply true, so a window that was never shown, or was
    // already closed, stays hidden.
    if (PauseWindowBase* window = _initialResWindow.Get()) window->GetObject().SetActive(Visible());
}

}  // namespace game
