/*
 * Asks the player for the notification permission and hides itself after either answer. The first
 * showing wires the buttons; allow then runs GrantNow, which waits for the request before closing,
 * while a close button closes at once.
 */
#include "game/Services/Notifications/UI/GrantNotificationPermissionWindow.h"

#include "engine/scene/SceneObject.h"
#include "game/Services/Notifications/Permission/IPushNotificationPermissionChecker.h"

namespace game {

void GrantNotificationPermissionWindow::SetUpOnce() {
    // A second set of listeners would start two requests from one click.
    if (_setUp) return;
    _setUp = true;
    for (engine::Ref<engine::Button>& ref : _closeButtons) {
        if (engine::Button* button = ref.Get())
            button->OnClick().AddListener([this] { GrantLater(); }).AddTo(DestroyCancellationToken());
    }
    if (engine::Button* allow = _buttonAllow.Get())
        allow->OnClick().AddListener([this] { GrantNow().Forget(); }).AddTo(DestroyCancellationToken());
}

void GrantNotificationPermissionWindow::OnShow() {
    SetUpOnce();
    if (_permission) _permission->CountRequestPermissionAttempt();
}

engine::Task<void> GrantNotificationPermissionWindow::GrantNow() {
    if (engine::Button* allow = _buttonAllow.Get()) allow->SetInteractable(false);
    for (engine::Ref<engine::Button>& ref : _closeButtons) {
        if (engine::Button* button = ref.Get()) button->SetInteractable(false);
    }
    // The window may be destroyed while the request is pending, so it is reached through a
    // reference checked after the wait, not through this.
    engine::Ref<GrantNotificationPermissionWindow> self(*this);
    if (_permission) co_await _permission->RequestPermission();
    if (GrantNotificationPermissionWindow* window = self.Get()) window->Close();
}

void GrantNotificationPermissionWindow::Close() {
    GetObject().SetActive(false);
}

}  // namespace game
