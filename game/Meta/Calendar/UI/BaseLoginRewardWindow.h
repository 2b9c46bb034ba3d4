#pragma once

#include <vector>

#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/Core/App/ResettableModule/ResetEvents.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Meta/Calendar/UI/LoginRewardView.h"
#include "game/Utils/Event.h"

namespace game {

class LoginRewardConfig;
class LoginRewardModule;
class RewardWindowHelper;

// A calendar's window: view i shows day i. It cannot be closed while the calendar has a day unlocked
// and not claimed: the close button is hidden and the background inert until every such day is taken.
// A day reset while it is open redraws the days. Only the days it shows keep it open, so it can always be
// closed.
class BaseLoginRewardWindow : public engine::Component {
public:
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _modalBlocker;
    std::vector<engine::Ref<LoginRewardView>> _views;

    // Without the reward helper a claim shows no reward window.
    void Inject(LoginRewardModule& loginRewardModule, engine::ISubscriber<DayResetEvent>& dayReset,
                RewardWindowHelper* rewardWindowHelper);
    void Start() override;
    void OnDestroy() override;

    void SetConfig(const LoginRewardConfig* config) { _config = config; }
    const LoginRewardConfig* Config() const { return _config; }

    void ShowWindow();
    void SetupRewards();
    void ButtonSwitch();
    // Some day that a view shows is unlocked and not claimed.
    bool HasClaimableShownDay() const;
    void ReloadRewards();
    void OnRewardReceived(const std::vector<AppliedRewardData>& rewards);
    void Close();

    template <class V>
    void Visit(V& v) {
        v("_closeButton", _closeButton);
        v("_modalBlocker", _modalBlocker);
        v("_views", _views);
    }

private:
    void Unsubscribe();

    LoginRewardModule* _loginRewardModule = nullptr;
    RewardWindowHelper* _rewardWindowHelper = nullptr;
    const LoginRewardConfig* _config = nullptr;
    engine::Subscription _dayReset;
    Event<const std::vector<AppliedRewardData>&>::Subscription _rewardReceived;
    Event<>::Subscription _reloadRewards;
};

}  // namespace game
