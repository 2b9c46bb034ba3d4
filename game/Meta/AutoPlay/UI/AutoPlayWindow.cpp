/*
 * Drives the auto play window: it sizes the panel, binds the toggles to the module's flags and
 * routes the buttons. Inject stores the collaborators that the other methods use, so it has to run
 * before Awake, which reads the level mode, and before Start, which does nothing without a module.
 * Toggles and the start button ask the subscription providers first and open a purchase offer when
 * the answer is no. Closing hides the object, and raising OnClose is its last step.
 */
#include "game/Meta/AutoPlay/UI/AutoPlayWindow.h"

#include "engine/scene/SceneObject.h"
#include "game/Meta/AutoPlay/AutoPlayModule.h"
#include "game/Meta/AutoPlay/AutoPlayService.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/IAutoPlayProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/INoAdsProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/ISubscriptionBuyPopUpOpener.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/ISubscriptionsState.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"

namespace game {

void AutoPlayWindow::Inject(AutoPlayModule& module, AutoPlayService& service,
                            ISubscriptionBuyPopUpOpener& popUps, ISubscriptionsState* subscriptions,
                            INoAdsProvider& noAds, IAutoPlayProvider& autoPlay,
                            IdleLevelDataHolder& levelData) {
    _module = &module;
    _service = &service;
    _popUps = &popUps;
    _subscriptions = subscriptions;
    _noAds = &noAds;
    _autoPlay = &autoPlay;
    _levelData = &levelData;
}

// Without level data this answers false, so the window falls back to the normal layout and binds
// no hard mode toggles.
bool AutoPlayWindow::IsHardMode() const {
    return _levelData && _levelData->Mode == LevelMode::Hard;
}

void AutoPlayWindow::Awake() {
    engine::RectTransform* panel = _panelContainer.Get();
    if (!panel) return;
    // Measured before any resizing, so the hard mode part is added once: a 600 high panel with a
    // 200 high container becomes 800 in hard mode and stays 600 otherwise.
    _panelDefaultHeight = panel->GetRect().height;
    float extra = 0;
    engine::RectTransform* hard = _hardModeContainer.Get();
    if (hard) hard->GetObject().SetActive(false);
    if (IsHardMode() && hard) {
        extra = hard->GetRect().height;
        hard->GetObject().SetActive(true);
    }
    panel->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, _panelDefaultHeight + extra);
}

void AutoPlayWindow::Start() {
    if (!_module) return;
    auto speedy = [this] { return CheckSpeedyPass(); };
    auto speedyAndNoAds = [this] { return CheckSpeedyPassAndNoAds(); };
    // Toggles left unassigned are skipped. The permission is taken by value, so each bind gets its
    // own copy of the shared lambda to move from.
    auto bind = [](engine::Ref<SimpleToggle>& toggle, engine::ReactiveProperty<bool>& property,
                   std::function<bool()> permission) {
        if (SimpleToggle* t = toggle.Get()) t->Bind(property, std::move(permission));
    };
    bind(_stats, _module->StatUpgradeEnabled, speedy);
    bind(_skills, _module->SkillUsageEnabled, speedy);
    bind(_quest, _module->QuestClaimEnabled, speedy);
    bind(_quickAd, _module->QuickAdClaimEnabled, speedyAndNoAds);
    bind(_revive, _module->ReviveEnabled, speedyAndNoAds);
    if (IsHardMode()) {
        bind(_hardModeWaveChoice, _module->HardModeWaveChoiceEnabled, speedy);
        bind(_hardModeChallengeChoice, _module->HardModeChallengeChoiceEnabled, speedy);
    }
    // The listeners capture this, so they are tied to the window's destroy token.
    const engine::CancellationToken token = DestroyCancellationToken();
    if (engine::Button* start = _enableAutoPlay.Get())
        start->OnClick().AddListener([this] { EnableAutoPlay(); }).AddTo(token);
    // Optional: without a subscriptions state the buy buttons keep the visibility set once below.
    if (_subscriptions)
        _stateChanged.emplace(_subscriptions->StateChanged.Subscribe([this] { UpdateBuyButtons(); }));
    // The subscription reports later changes only, so the first state is applied by hand.
    UpdateBuyButtons();
    if (engine::Button* buy = _buySpeedy.Get())
        buy->OnClick().AddListener([this] { ShowSpeedyPass(true); }).AddTo(token);
    if (engine::Button* buy = _buyNoAds.Get())
        buy->OnClick().AddListener([this] { ShowNoAdsPopUp(true); }).AddTo(token);
    for (engine::Ref<engine::Button>& close : _closeButtons) {
        if (engine::Button* button = close.Get())
            button->OnClick().AddListener([this] { Close(false); }).AddTo(token);
    }
}

void AutoPlayWindow::OnDestroy() {
    // The handler captures this, so the subscription must not outlive the window.
    _stateChanged.reset();
}

void AutoPlayWindow::UpdateBuyButtons() {
    if (engine::Button* buy = _buySpeedy.Get()) buy->GetObject().SetActive(!_autoPlay->Active());
    if (engine::Button* buy = _buyNoAds.Get()) buy->GetObject().SetActive(!_noAds->NoAds());
}

bool AutoPlayWindow::CheckSpeedyPass() {
    if (_autoPlay && _autoPlay->Active()) return true;
    ShowSpeedyPass(false);
    return false;
}

bool AutoPlayWindow::CheckSpeedyPassAndNoAds() {
    // The speedy pass is checked first, so a player lacking both subscriptions gets one offer per
    // attempt, not two.
    if (!_autoPlay || !_autoPlay->Active()) {
        ShowSpeedyPass(false);
        return false;
    }
    if (_noAds && _noAds->NoAds()) return true;
    ShowNoAdsPopUp(false);
    return false;
}

// The pop-up's result is not awaited: a check that opens it has already answered false, whatever
// the player then buys.
void AutoPlayWindow::ShowSpeedyPass(bool byPlayer) {
    if (_popUps)
        _popUps
            ->OpenSubscriptionBuyPopUp(SubscriptionType::SpeedyPass,
                                       byPlayer ? SourceByPlayer : SourceRequired, byPlayer)
            .Forget();
}

void AutoPlayWindow::ShowNoAdsPopUp(bool byPlayer) {
    if (_popUps)
        _popUps
            ->OpenSubscriptionBuyPopUp(SubscriptionType::NoAds, byPlayer ? SourceByPlayer : SourceRequired,
                                       byPlayer)
            .Forget();
}

void AutoPlayWindow::EnableAutoPlay() {
    if (!_autoPlay || !_autoPlay->Active()) {
        ShowSpeedyPass(false);
        return;
    }
    if (_service) _service->EnableAutoPlay();
    // Passing true keeps Close from stopping the auto play that was just started.
    Close(true);
}

void AutoPlayWindow::Close(bool enableAutoPlay) {
    if (!enableAutoPlay && _service) _service->DisableAutoPlay();
    GetObject().SetActive(false);
    OnClose.Invoke();
}

}  // namespace game
