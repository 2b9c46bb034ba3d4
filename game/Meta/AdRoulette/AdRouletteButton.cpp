/*
 * Runs the main screen icon of the ad roulette: a click opens the window, and a dot shows while
 * something can be claimed. Start checks availability once, then subscribes to the messages that
 * can change the dot, and OnDestroy drops those subscriptions.
 */
#include "game/Meta/AdRoulette/AdRouletteButton.h"

#include "engine/di/Container.h"
#include "engine/messaging/ISubscriber.h"
#include "game/Core/App/ResettableModule/ResetEvents.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/AdRoulette/AdRouletteModule.h"
#include "game/Meta/AdRoulette/AdRouletteWindow.h"

namespace game {

void AdRouletteButton::Start() {
    if (!_module || !_module->IsAvailable()) {
        // Returning here leaves a locked icon without any subscriptions.
        Disable();
        return;
    }
    if (engine::Button* button = _button.Get())
        _click = button->OnClick().AddListener([this] {
            if (_windows) _windows->Show<AdRouletteWindow>();
        });
    if (_resolver) {
        // TryResolve makes each message optional: without a subscriber in the container, the icon
        // just misses that refresh.
        if (auto* days = _resolver->TryResolve<engine::ISubscriber<DayResetEvent>>())
            _dayResets = days->Subscribe([this](const DayResetEvent&) { UpdatePoi(); });
        if (auto* rolls = _resolver->TryResolve<engine::ISubscriber<RouletteRollEvent>>())
            _rolls = rolls->Subscribe([this](const RouletteRollEvent& e) {
                // The event names its source, so spins of another roulette are ignored.
                if (e.Source == AdRoulette::RouletteId) UpdatePoi();
            });
        if (auto* fixed = _resolver->TryResolve<engine::ISubscriber<FixedRewardCollectedEvent>>())
            _fixed = fixed->Subscribe([this](const FixedRewardCollectedEvent& e) {
                if (e.Source == AdRoulette::RouletteId) UpdatePoi();
            });
    }
    UpdatePoi();
}

void AdRouletteButton::OnDestroy() {
    _click.Dispose();
    _dayResets.Dispose();
    _rolls.Dispose();
    _fixed.Dispose();
}

void AdRouletteButton::UpdatePoi() {
    if (!_module) return;
    // Roulette() builds the wheel on first use, so this call may be what creates it.
    const bool poi = _module->CanClaimForFree() || _module->CanClaimForAd() ||
                     _module->Roulette().HasUnclaimedFixedRewards();
    SetPoiEnabled(poi);
    if (engine::SceneObject* dot = _poi.Get()) dot->SetActive(poi);
}

}  // namespace game
