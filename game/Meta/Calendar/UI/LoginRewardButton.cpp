/*
 * Keeps the hub entry of one calendar in step with the login module. Inject subscribes to day
 * resets and claims, Start draws the first state, and from then on either event leads to Refresh,
 * which reads the module anew instead of tracking changes. A tap passes the calendar to the window
 * manager.
 */
#include "game/Meta/Calendar/UI/LoginRewardButton.h"

#include <vector>

#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/Calendar/LoginRewardModule.h"
#include "game/Meta/Calendar/UI/LoginRewardWindow.h"

namespace game {

void LoginRewardButton::Inject(LoginRewardModule& loginRewardModule, UiWindowsManager& windows,
                               engine::ISubscriber<DayResetEvent>& dayReset) {
    _loginRewardModule = &loginRewardModule;
    _windows = &windows;
    _dayReset = dayReset.Subscribe([this](const DayResetEvent&) { Refresh(); });
    _rewardReceived = loginRewardModule.OnRewardReceived.Subscribe(
        [this](const std::vector<AppliedRewardData>&) { Refresh(); });
}

void LoginRewardButton::Start() {
    if (engine::Button* button = _button.Get())
        button->OnClick().AddListener([this] { Open(); }).AddTo(DestroyCancellationToken());
    Refresh();
}

void LoginRewardButton::OnDestroy() {
    _dayReset.Dispose();
    _rewardReceived.Dispose();
}

void LoginRewardButton::Refresh() {
    const LoginRewardConfig* config = _config.Get();
    const bool active = _loginRewardModule && config && _loginRewardModule->IsActive(config);
    engine::SceneObject* root = _root.Get();
    if (root && root != &GetObject()) root->SetActive(active);
    // The module and config are dereferenced only when active is true, which already implies that
    // both are set; otherwise the badge is just switched off.
    if (engine::SceneObject* badge = _badge.Get())
        badge->SetActive(active && _loginRewardModule->HasUnclaimedRewards(*config));
}

void LoginRewardButton::Open() {
    const LoginRewardConfig* config = _config.Get();
    if (!_windows || !config) return;
    _windows->Show<LoginRewardWindow, LoginRewardWindowShowData>(LoginRewardWindowShowData(config), true);
}

}  // namespace game
