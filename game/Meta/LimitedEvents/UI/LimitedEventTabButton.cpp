/*
 * Drives one feature's button: its lock, countdown, red dot and what a press opens. The type
 * selects the behaviour throughout, and HasLock splits the types into those that wait for an
 * unlock and those without a lock. UpdateState sets the look at Start and on each event status
 * change, while Update refreshes the dot every frame.
 */
#include "game/Meta/LimitedEvents/UI/LimitedEventTabButton.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/messaging/ISubscriber.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventData.h"
#include "game/Meta/LimitedEvents/LimitedEventEvents.h"
#include "game/Meta/LimitedEvents/LimitedEventModule.h"
#include "game/Meta/LimitedEvents/UI/LimitedEventInfoPopup.h"
#include "game/Meta/LimitedEvents/UI/LimitedEventRouletteWindow.h"
#include "game/Progress/GameResources/GameResourcesModule.h"

namespace game {

void LimitedEventTabButton::Start() {
    // The type is a configured field, so it is checked before anything uses it: 0 to 4 pass, while
    // -1 and 5 throw and leave the button unwired.
    if (static_cast<std::int32_t>(_type) < 0 || static_cast<std::int32_t>(_type) > 4)
        throw engine::ArgumentOutOfRangeException("_type: not a limited event feature: " +
                                                  std::to_string(static_cast<std::int32_t>(_type)));
    UpdateState();
    if (_resolver) {
        if (auto* status = _resolver->TryResolve<engine::ISubscriber<LimitedEventStatusChanged>>())
            _statusChanged = status->Subscribe([this](const LimitedEventStatusChanged&) { UpdateState(); });
    }
    if (engine::Button* button = _button.Get()) _click = button->OnClick().AddListener([this] { Open(); });
    // Fills in the countdown at once instead of waiting for the first Update.
    UpdateTimer(GetTimeLeft());
}

void LimitedEventTabButton::Update() {
    // Types without a lock have no countdown, so the base timer is not run for them.
    if (HasLock()) WindowWithVisualTimer::Update();
    if (engine::SceneObject* poi = _poi.Get()) {
        const bool shown = PoiStatus();
        if (poi->ActiveSelf() != shown) poi->SetActive(shown);
    }
}

void LimitedEventTabButton::OnDestroy() {
    _click.Dispose();
    _statusChanged.Dispose();
}

engine::TimeSpan LimitedEventTabButton::GetTimeLeft() {
    // Zero stands for nothing to wait for, and is also the answer when there is no module.
    if (!_module || !HasLock()) return engine::TimeSpan::Zero;
    return _module->GetTimeLeftUntilFeatureUnlocks(_type);
}

void LimitedEventTabButton::UpdateState() {
    if (engine::SceneObject* poi = _poi.Get()) poi->SetActive(PoiStatus());
    // Types without a lock return early, which leaves the button's interactable state as the
    // layout set it.
    if (!HasLock()) {
        if (engine::SceneObject* countdown = _countdown.Get()) countdown->SetActive(false);
        if (engine::SceneObject* locked = _locked.Get()) locked->SetActive(false);
        return;
    }
    // A missing module counts as locked: countdown and lock are shown and the button can't be
    // pressed.
    const bool unlocked = _module && _module->IsFeatureUnlocked(_type);
    if (engine::SceneObject* countdown = _countdown.Get()) countdown->SetActive(!unlocked);
    if (engine::SceneObject* locked = _locked.Get()) locked->SetActive(!unlocked);
    if (engine::Button* button = _button.Get()) button->SetInteractable(unlocked);
}

// Needs a running event and a wallet; types other than roulette and raffle leave the resource null
// and so show no dot.
bool LimitedEventTabButton::PoiStatus() {
    if (!_module || !_module->CurrentEvent() || !_wallet) return false;
    // A feature has something to do while its play resource is in the wallet.
    const GameResourceBase* resource = nullptr;
    if (_type == LimitedEventTab::Roulette) resource = _module->RouletteResource();
    // A raffle resource collected before the unlock must not light the dot, as there is nothing to
    // spend it on yet.
    if (_type == LimitedEventTab::Raffle && _module->IsFeatureUnlocked(_type))
        resource = _module->RaffleResource();
    return resource && _wallet->Count(*resource) > 0;
}

void LimitedEventTabButton::Open() {
    if (!_windows || !_module) return;
    const LimitedEventData* event = _module->CurrentEvent();
    if (!event) return;
    switch (_type) {
        case LimitedEventTab::Roulette:
            // The event's theme supplies the prefab name, so the window opens in that event's
            // look.
            _windows->Show<LimitedEventRouletteWindow>(
                LimitedEventRouletteWindowShowData(event->Theme.RoulettePrefabName), true);
            return;
        case LimitedEventTab::MiniGame:
            return;
        default:
            // The unlock is checked again here because Open is public and can be called without
            // the button, whose disabled state guards presses alone.
            if (!_module->IsFeatureUnlocked(_type)) return;
            _windows->Show<LimitedEventInfoPopup>(
                LimitedEventInfoPopupShowData(_type, LimitedEventSubTab::Main), true);
            return;
    }
}

}  // namespace game
