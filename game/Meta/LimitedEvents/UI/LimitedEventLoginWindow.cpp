/*
 * Runs the login ladder from opening to destruction. SetParameters must supply the config before
 * Start, which wires the buttons and reset signals, builds a view per day and reads each day's
 * state from the login module. A tap goes through ClaimReward to that module, and the views are
 * then refreshed from it. OnDestroy cancels a reward display still running and drops the
 * subscriptions.
 */
#include "game/Meta/LimitedEvents/UI/LimitedEventLoginWindow.h"

#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/messaging/ISubscriber.h"
#include "game/Core/App/ResettableModule/ResetEvents.h"
#include "game/Core/App/ResettableModule/ResettableModule.h"
#include "game/Meta/Calendar/LoginRewardModule.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventData.h"
#include "game/Meta/LimitedEvents/LimitedEventModule.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"

namespace game {

namespace {

// Takes the rewards by value because the task can outlive the caller's vector; the helper is only
// referenced and must live until the display ends. Cancellation is an expected end here, so it is
// swallowed.
engine::Task<void> ShowClaimed(RewardWindowHelper& helper, std::vector<AppliedRewardData> rewards,
                               engine::CancellationToken token) {
    try {
        co_await helper.DisplayRewards(std::move(rewards), token, false, false);
    } catch (const engine::OperationCanceledException&) {
    }
}

}  // namespace

LimitedEventLoginWindowShowData::LimitedEventLoginWindowShowData(const LoginRewardConfig& config,
                                                                 const LimitedEventModule& module)
    : Config(&config) {
    // With no event running the name keeps its initial value.
    if (const LimitedEventData* event = module.CurrentEvent())
        _overridePrefabName = event->Theme.LoginPrefabName;
}

void LimitedEventLoginWindow::SetParameters(ShowData parameters) {
    _config = parameters.Config;
}

void LimitedEventLoginWindow::Start() {
    if (engine::Button* close = _closeButton.Get())
        _clicks.push_back(close->OnClick().AddListener([this] { Close(); }));
    if (engine::Button* blocker = _modalBlocker.Get())
        _clicks.push_back(blocker->OnClick().AddListener([this] { Close(); }));
    if (_objectResolver) {
        // Without a subscriber for the daily reset the window still opens; its days are then
        // re-read only after a claim.
        if (auto* resets = _objectResolver->TryResolve<engine::ISubscriber<DayResetEvent>>())
            _resetSub = resets->Subscribe([this](const DayResetEvent&) { UpdateRewardStates(); });
    }
    if (_module) _eventReset = _module->OnReset().Subscribe([this] { Close(); });
    // The views have to exist before their states can be set, so the order of these calls matters.
    SetupRewards();
    UpdateRewardStates();
    UpdateTimer(GetTimeLeft());
}

void LimitedEventLoginWindow::OnDestroy() {
    _lifetime.Cancel();
    _clicks.clear();
    _resetSub.Dispose();
    _eventReset.Dispose();
}

void LimitedEventLoginWindow::SetupRewards() {
    LimitedEventLoginRewardView* prototype = _rewardPrototype.Get();
    if (!_config || !prototype || !_objectResolver) return;
    prototype->GetObject().SetActive(true);
    engine::Transform* parent = _rewardsContainer.Get();
    // Three entries in DayRewards give three views with indexes 0 to 2; the prototype is hidden
    // afterwards and is not one of them.
    for (std::size_t i = 0; i < _config->DayRewards.size(); ++i) {
        LimitedEventLoginRewardView& view = engine::Instantiate(*_objectResolver, *prototype, parent, false);
        const auto index = static_cast<std::int32_t>(i);
        view.Init(index, _config->DayRewards[i]);
        _rewardViews.emplace_back(&view);
        // The index is captured by value, so each button keeps claiming its own day after the loop
        // has moved on.
        if (engine::Button* button = view.Button())
            _clicks.push_back(button->OnClick().AddListener([this, index] { ClaimReward(index); }));
    }
    prototype->GetObject().SetActive(false);
}

void LimitedEventLoginWindow::UpdateRewardStates() {
    if (!_config || !_loginRewardModule) return;
    for (std::size_t i = 0; i < _rewardViews.size(); ++i) {
        LimitedEventLoginRewardView* view = _rewardViews[i].Get();
        // A view may have been destroyed since it was stored, in which case its day is skipped.
        if (!view) continue;
        const auto [unlocked, claimed] =
            _loginRewardModule->GetRewardState(*_config, static_cast<std::int32_t>(i));
        view->SetState(unlocked, claimed);
    }
}

void LimitedEventLoginWindow::ClaimReward(std::int32_t index) {
    if (!_config || !_loginRewardModule) return;
    std::vector<AppliedRewardData> rewards;
    // The buttons of locked and claimed days stay wired, so the login module decides whether a tap
    // counts; on a refusal nothing is refreshed or shown.
    if (!_loginRewardModule->ReceiveReward(index, *_config, rewards)) return;
    UpdateRewardStates();
    // The claim is already made at this point, so the display is not awaited, and the token ends
    // it when the window is destroyed.
    if (_rewardWindowHelper)
        ShowClaimed(*_rewardWindowHelper, std::move(rewards), _lifetime.Token()).Forget();
}

void LimitedEventLoginWindow::Close() {
    engine::Destroy(GetObject());
}

engine::TimeSpan LimitedEventLoginWindow::GetTimeLeft() {
    // Counts to the reset of the login module, not to the end of the event; zero if either module
    // is missing.
    if (!_resettableModule || !_loginRewardModule) return engine::TimeSpan::Zero;
    return _resettableModule->GetTimeUntilReset(*_loginRewardModule);
}

}  // namespace game
