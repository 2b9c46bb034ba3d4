/*
 * Turns the state of two configured buffs into the icon's look and opens the ad-buff window on a
 * click. Inject stores the services; Start wires the click and the buff events, and each of these
 * goes through CheckPoiOnAction to UpdateState, which redraws the icon from the module. If the
 * module is absent, not started or locked, Start calls Disable and wires nothing.
 */
#include "game/UI/AdBuffs/AdBuffButton.h"

#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/AdBuffs/AdBuffModule.h"
#include "game/UI/AdBuffs/AdBuffWindow.h"

namespace game {

void AdBuffButton::Inject(AdBuffModule* module, UiWindowsManager* windows,
                          engine::ISubscriber<AdBuffAddedEvent>* added,
                          engine::ISubscriber<AdBuffExpiredEvent>* expired,
                          engine::ISubscriber<AdBuffAdAvailableEvent>* adAvailable) {
    _adBuffModule = module;
    _uiWindowsManager = windows;
    _added = added;
    _expired = expired;
    _adAvailable = adAvailable;
}

void AdBuffButton::Start() {
    if (!_adBuffModule || !_adBuffModule->Started() || !_adBuffModule->IsUnlocked()) {
        Disable();
        return;
    }
    if (engine::Button* button = _button.Get()) {
        button->OnClick()
            .AddListener([this] {
                // The badge is judged again on the click itself, so it can give way to the ad mark
                // without waiting for a buff event.
                CheckPoiOnAction();
                if (_uiWindowsManager)
                    _uiWindowsManager->Show<AdBuffWindow>(AdBuffWindowShowData{true}, true);
            })
            .AddTo(DestroyCancellationToken());
    }
    if (_added)
        _subscriptions.push_back(_added->Subscribe([this](const AdBuffAddedEvent&) { CheckPoiOnAction(); }));
    if (_expired)
        _subscriptions.push_back(
            _expired->Subscribe([this](const AdBuffExpiredEvent&) { CheckPoiOnAction(); }));
    if (_adAvailable) {
        _subscriptions.push_back(
            _adAvailable->Subscribe([this](const AdBuffAdAvailableEvent&) { CheckPoiOnAction(); }));
    }
    // Passing false lets an active badge show at first even if only ad pumps are left; the ad mark
    // takes over at the first click or buff event.
    UpdateState(false);
}

// An unset config counts as not running. The module is used unchecked here and in AdAllowed, so
// callers must test it first, as UpdateState does.
bool AdBuffButton::Runs(const DefinitionRef<AdBuffConfig>& config) const {
    const AdBuffConfig* buff = config.Get();
    return buff && _adBuffModule->GetBuffService(buff->Id()).GetRemainingTime().Ticks() > 0;
}

bool AdBuffButton::AdAllowed(const DefinitionRef<AdBuffConfig>& config) const {
    const AdBuffConfig* buff = config.Get();
    return buff && _adBuffModule->GetBuffService(buff->Id()).CooldownInactive();
}

void AdBuffButton::UpdateState(bool hidePoi) {
    if (!_adBuffModule) return;
    const bool atk = Runs(_atkConfig);
    const bool likes = Runs(_likesConfig);
    // Exactly one of these four conditions holds: with atk running and likes not, only _activeAtk
    // is switched on.
    if (engine::SceneObject* shown = _inactive.Get()) shown->SetActive(!atk && !likes);
    if (engine::SceneObject* shown = _activeAtk.Get()) shown->SetActive(atk && !likes);
    if (engine::SceneObject* shown = _activeLikes.Get()) shown->SetActive(likes && !atk);
    if (engine::SceneObject* shown = _active.Get()) shown->SetActive(atk && likes);
    const bool badge = _adBuffModule->IsPoiActive() && !hidePoi;
    if (engine::SceneObject* poi = _poi.Get()) poi->SetActive(badge);
    SetPoiEnabled(badge);
    // The ad mark needs the badge to be off, so the two are not switched on together.
    if (engine::SceneObject* ad = _ad.Get())
        ad->SetActive(!badge && (AdAllowed(_atkConfig) || AdAllowed(_likesConfig)));
}

void AdBuffButton::CheckPoiOnAction() {
    if (!_adBuffModule) return;
    // One free pump or one unpumped buff makes this false, and then IsPoiActive alone decides on
    // the badge.
    const bool onlyAds = _adBuffModule->CanPumpAnyBuffForAd() && !_adBuffModule->CanPumpAnyBuffForFree() &&
                         !_adBuffModule->AnyBuffNotPumped();
    UpdateState(onlyAds);
}

}  // namespace game
