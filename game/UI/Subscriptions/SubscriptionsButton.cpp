/*
 * Start decides once whether the icon is offered, then wires the tap and the badge; from there the
 * module's StateChanged event drives PoiSwitch.
 */
#include "game/UI/Subscriptions/SubscriptionsButton.h"

#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/IdleMonetization/Subscriptions/Module/IdleSubscriptionsModule.h"
#include "game/UI/Subscriptions/SubscriptionWindow.h"

namespace game {

void SubscriptionsButton::Inject(IdleSubscriptionsModule* module, ILocksResolver* locks,
                                 UiWindowsManager* windows) {
    _module = module;
    _locksResolver = locks;
    _uiWindowsManager = windows;
}

void SubscriptionsButton::Start() {
    // Without a module there is nothing to open or watch, so the icon goes; a missing locks
    // resolver counts as unlocked.
    if (!_module || (_locksResolver && !_locksResolver->IsUnlocked(_lock.get()))) {
        Disable();
        return;
    }
    if (engine::Button* button = _button.Get()) {
        button->OnClick()
            .AddListener([this] {
                if (_uiWindowsManager) _uiWindowsManager->Show<SubscriptionWindow>();
            })
            .AddTo(DestroyCancellationToken());
    }
    // The handler captures `this`, so the subscription is kept in a member that OnDestroy resets.
    _stateChanged.emplace(_module->StateChanged.Subscribe([this] { PoiSwitch(); }));
    // The event reports later changes only; this call sets the badge for the present state.
    PoiSwitch();
}

void SubscriptionsButton::PoiSwitch() {
    const bool badge = _module && _module->HasNotCollectedDailyRewards();
    if (engine::SceneObject* poi = _poi.Get()) poi->SetActive(badge);
    SetPoiEnabled(badge);
}

}  // namespace game
