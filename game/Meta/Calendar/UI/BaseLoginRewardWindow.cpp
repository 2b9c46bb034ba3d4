/*
 * Fills the day views of one calendar from the login module and decides whether the player may
 * leave the window. Inject takes the services and SetConfig the calendar, and both must come
 * before ShowWindow for the days to be drawn. SetupRewards then pushes the module's data into the
 * views and finishes with ButtonSwitch, which is run again after each claim so that the way out
 * appears once nothing shown is left to take. Progress itself is read from the module each time,
 * not kept here.
 */
#include "game/Meta/Calendar/UI/BaseLoginRewardWindow.h"

#include <algorithm>
#include <cstdint>

#include "engine/scene/SceneObject.h"
#include "game/Meta/Calendar/LoginRewardConfig.h"
#include "game/Meta/Calendar/LoginRewardModule.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"

namespace game {

// The day reset subscription made here lasts until OnDestroy, so a reset also refreshes a window
// that Close has deactivated. The two module events are tied to ShowWindow and Close instead.
void BaseLoginRewardWindow::Inject(LoginRewardModule& loginRewardModule,
                                   engine::ISubscriber<DayResetEvent>& dayReset,
                                   RewardWindowHelper* rewardWindowHelper) {
    _loginRewardModule = &loginRewardModule;
    _rewardWindowHelper = rewardWindowHelper;
    _dayReset = dayReset.Subscribe([this](const DayResetEvent&) { SetupRewards(); });
}

void BaseLoginRewardWindow::Start() {
    if (engine::Button* close = _closeButton.Get())
        close->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    if (engine::Button* blocker = _modalBlocker.Get())
        blocker->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
}

void BaseLoginRewardWindow::OnDestroy() {
    _dayReset.Dispose();
    Unsubscribe();
}

void BaseLoginRewardWindow::ShowWindow() {
    if (_loginRewardModule) {
        _rewardReceived = _loginRewardModule->OnRewardReceived.Subscribe(
            [this](const std::vector<AppliedRewardData>& rewards) { OnRewardReceived(rewards); });
        _reloadRewards = _loginRewardModule->OnReloadRewards.Subscribe([this] { ReloadRewards(); });
    }
    // Drawn after subscribing and also when there is no module or calendar: SetupRewards then
    // skips the views, and ButtonSwitch leaves the window closable.
    SetupRewards();
}

void BaseLoginRewardWindow::SetupRewards() {
    if (_loginRewardModule && _config) {
        // A calendar shorter than the views leaves the extra views as they are; the load refuses such a
        // calendar for the shipped windows.
        const auto days = static_cast<std::int32_t>(_config->DayRewards.size());
        for (std::size_t i = 0; i < _views.size() && static_cast<std::int32_t>(i) < days; ++i)
            if (LoginRewardView* view = _views[i].Get())
                view->Initialize(_loginRewardModule->SetupRewards(static_cast<std::int32_t>(i), *_config));
    }
    ButtonSwitch();
}

void BaseLoginRewardWindow::ButtonSwitch() {
    const bool open = HasClaimableShownDay();
    if (engine::Button* close = _closeButton.Get()) close->GetObject().SetActive(!open);
    if (engine::Button* blocker = _modalBlocker.Get()) blocker->SetInteractable(!open);
}

// With 7 views and 10 days, shown is 7. If days 0 to 6 are claimed and day 7 is unlocked but
// unclaimed, the module still reports an unclaimed reward, yet the loop finds none and the window
// can be closed.
bool BaseLoginRewardWindow::HasClaimableShownDay() const {
    if (!_loginRewardModule || !_config || !_loginRewardModule->HasUnclaimedRewards(*_config)) return false;
    // Only a day the window shows holds it open: a day beyond the views could never be claimed here.
    const auto shown = std::min(_views.size(), _config->DayRewards.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const auto [unlocked, claimed] =
            _loginRewardModule->GetRewardState(*_config, static_cast<std::int32_t>(i));
        if (unlocked && !claimed) return true;
    }
    return false;
}

void BaseLoginRewardWindow::ReloadRewards() {
    for (engine::Ref<LoginRewardView>& each : _views)
        if (LoginRewardView* view = each.Get()) view->ReloadReward();
}

void BaseLoginRewardWindow::OnRewardReceived(const std::vector<AppliedRewardData>& rewards) {
    // Only the way out is updated here; the tapped view switches itself to its claimed look, so
    // the days need no redraw.
    ButtonSwitch();
    if (_rewardWindowHelper)
        _rewardWindowHelper->DisplayRewards(rewards, DestroyCancellationToken(), false, false).Forget();
}

void BaseLoginRewardWindow::Close() {
    Unsubscribe();
    GetObject().SetActive(false);
}

// Called from Close and again from OnDestroy, because the window can be destroyed while still open
// and the handlers capture this.
void BaseLoginRewardWindow::Unsubscribe() {
    _rewardReceived.Dispose();
    _reloadRewards.Dispose();
}

}  // namespace game
