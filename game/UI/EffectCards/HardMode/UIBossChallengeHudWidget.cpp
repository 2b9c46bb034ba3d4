/*
 * Mirrors the hard-mode handler's challenge fill on a slider and turns a tap into a choice
 * request. The first Update subscribes to the handler's progress and ready events; from then on
 * those events drive the slider, the glow and the ready flag. A tap publishes the request only
 * while that flag is set or the reroll cheat is on, and then clears the flag.
 */
#include "game/UI/EffectCards/HardMode/UIBossChallengeHudWidget.h"

#include "engine/core/Log.h"
#include "game/Battle/EffectCards/EffectCardCheats.h"
#include "game/Battle/EffectCards/EffectCardEvents.h"
#include "game/Battle/EffectCards/ProgressionModes/HardMode/HardModeConfig.h"
#include "game/Battle/EffectCards/ProgressionModes/HardMode/HardModeEffectCardEventHandler.h"
#include "game/Battle/RunRecord/BattleRunData.h"

namespace game {

void UIBossChallengeHudWidget::Inject(
    HardModeEffectCardEventHandler* eventHandler, BattleRunData& battleRunData,
    const HardModeConfig* hardModeConfig,
    engine::IPublisher<EffectCardChallengeChoiceEvent>& onChoiceRequestPublisher,
    engine::Application* application) {
    _eventHandler = eventHandler;
    _battleRunData = &battleRunData;
    _hardModeConfig = hardModeConfig;
    _onChoiceRequestPublisher = &onChoiceRequestPublisher;
    _application = application;
}

void UIBossChallengeHudWidget::Update() {
    if (_connected) return;
    // Set before the check, so a handler that is missing or not started is logged once rather than
    // on each update; no later attempt to connect follows.
    _connected = true;
    if (!_eventHandler || !_eventHandler->IsStarted()) {
        engine::Log::Error("Event handler not started!");
        return;
    }
    _progressSubscription =
        _eventHandler->OnChallengeFillProgressChanged.Subscribe([this](float v) { SetProgress(v); });
    _readySubscription = _eventHandler->OnChallengeReady.Subscribe([this] { OnChallengeReady(); });
    if (_slider) _slider->SetValueWithoutNotify(_eventHandler->ChallengeFill());
    if (_button) _button->OnClick().AddListener([this] { OnClick(); }).AddTo(DestroyCancellationToken());
}

void UIBossChallengeHudWidget::ShowReady(bool ready) {
    _isReady = ready;
    if (_vfxContainer) _vfxContainer->SetActive(ready);
    if (!_particles) return;
    if (ready) {
        _particles->Play();
    } else {
        _particles->Stop();
    }
}

void UIBossChallengeHudWidget::SetProgress(float value) {
    // Only a fill of exactly 0 ends the ready state: 0.4 moves the slider but leaves the glow on.
    if (value == 0 && _isReady) ShowReady(false);
    if (_slider) _slider->SetValueWithoutNotify(value);
}

void UIBossChallengeHudWidget::OnChallengeReady() {
    if (_slider) _slider->SetValueWithoutNotify(1);
    ShowReady(true);
}

void UIBossChallengeHudWidget::OnClick() {
    const bool cheat = _battleRunData && InfinityRerollCheatOn(*_battleRunData, _application);
    if (!_isReady && !cheat) return;
    if (_onChoiceRequestPublisher) _onChoiceRequestPublisher->Publish(EffectCardChallengeChoiceEvent{});
    // Cleared at once, so a second tap publishes nothing until the handler reports ready again,
    // unless the cheat is on.
    ShowReady(false);
}

}  // namespace game
