/*
 * Declares the login ladder window and the parameters it opens with. The show data is built from a
 * ladder and the limited-event module, and the theme's template name is read at that moment. The
 * window takes over only the config pointer, which it uses to build the days, read their states
 * and claim them. Which days are unlocked or claimed is not stored here but asked of the login
 * module.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/ReactiveSubscription.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/UI/Abstract/IUIOverridePrefabName.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Core/App/UI/Abstract/IUiWindowParams.h"
#include "game/Meta/LimitedEvents/UI/LimitedEventLoginRewardView.h"
#include "game/UI/Framework/WindowWithVisualTimer.h"
#include "game/Utils/Event.h"

namespace engine {
class Container;
}

namespace game {

class LimitedEventModule;
class LoginRewardConfig;
class LoginRewardModule;
class ResettableModule;
class RewardWindowHelper;
// Declared ahead because the window's base list and its ShowData alias name the class before it is
// defined.
class LimitedEventLoginWindowShowData;

// The event's login ladder: a view per day, locked, ready or claimed; a ready day is claimed by a tap.
// It counts down to the next daily reset, re-reads the days at that reset, and closes by its button,
// its background or the event's end.
class LimitedEventLoginWindow : public WindowWithVisualTimer,
                                public IUiWindow<LimitedEventLoginWindow, LimitedEventLoginWindowShowData>,
                                public engine::Injectable<LimitedEventLoginWindow> {
public:
    static constexpr std::string_view TypeName = "LimitedEventLoginWindow";
    using ShowData = LimitedEventLoginWindowShowData;

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _modalBlocker;
    engine::Ref<engine::Transform> _rewardsContainer;
    // Cloned once per day and inactive after SetupRewards.
    engine::Ref<LimitedEventLoginRewardView> _rewardPrototype;

    // Only the container is required. Without the login module the days are still built, but their
    // states are not set and taps do nothing.
    void Inject(engine::Container& objectResolver, LimitedEventModule* module = nullptr,
                LoginRewardModule* loginRewardModule = nullptr,
                RewardWindowHelper* rewardWindowHelper = nullptr,
                ResettableModule* resettableModule = nullptr, ILocalizationManager* localization = nullptr) {
        _objectResolver = &objectResolver;
        _module = module;
        _loginRewardModule = loginRewardModule;
        _rewardWindowHelper = rewardWindowHelper;
        _resettableModule = resettableModule;
        // An inherited member, not one of this class.
        _localizationManager = localization;
    }
    engine::Component& WindowComponent() override { return *this; }
    void SetParameters(ShowData parameters) override;
    void Start() override;
    void OnDestroy() override;

    // Start calls this once; it appends to _rewardViews without clearing, so a second call would
    // double the ladder.
    void SetupRewards();
    void UpdateRewardStates();
    // The index counts from zero and matches both DayRewards and _rewardViews.
    void ClaimReward(std::int32_t index);
    void Close();
    engine::TimeSpan GetTimeLeft() override;
    // Empty because the days are refreshed through UpdateRewardStates after a claim or a daily
    // reset.
    void UpdateState() override {}
    const std::vector<engine::Ref<LimitedEventLoginRewardView>>& RewardViews() const { return _rewardViews; }

    template <class V>
    void Visit(V& v) {
        // The base class has fields of its own to visit, which would be left out without this
        // call.
        WindowWithVisualTimer::Visit(v);
        v("_closeButton", _closeButton);
        v("_modalBlocker", _modalBlocker);
        v("_rewardsContainer", _rewardsContainer);
        v("_rewardPrototype", _rewardPrototype);
    }

private:
    engine::Container* _objectResolver = nullptr;
    LimitedEventModule* _module = nullptr;
    LoginRewardModule* _loginRewardModule = nullptr;
    RewardWindowHelper* _rewardWindowHelper = nullptr;
    ResettableModule* _resettableModule = nullptr;
    // Not owned: the ladder must outlive the window. Null until SetParameters, and while it is
    // null no day is built or claimed.
    const LoginRewardConfig* _config = nullptr;
    std::vector<engine::Ref<LimitedEventLoginRewardView>> _rewardViews;
    // Holds the close, background and day buttons together: with both closing buttons and seven
    // day buttons set, that is nine subscriptions, all dropped by one clear.
    std::vector<engine::ListenerSubscription> _clicks;
    engine::Subscription _resetSub;
    Event<>::Subscription _eventReset;
    // Its token goes to the reward display, so that cancelling it in OnDestroy stops a display the
    // window started.
    engine::CancellationTokenSource _lifetime;
};

// The ladder to show and the template of the running event's theme (empty: the default look).
class LimitedEventLoginWindowShowData
    : public IUiWindowParams<LimitedEventLoginWindow, LimitedEventLoginWindowShowData>,
      public IUIOverridePrefabName {
public:
    LimitedEventLoginWindowShowData(const LoginRewardConfig& config, const LimitedEventModule& module);
    const std::string& OverridePrefabName() const override { return _overridePrefabName; }

    // Points at the caller's ladder without owning it; it is taken from a reference, so it starts
    // out non-null.
    const LoginRewardConfig* Config;

private:
    // A copy of the theme's name, so it stays valid if the running event changes after the
    // parameters are built.
    std::string _overridePrefabName;
};

}  // namespace game
