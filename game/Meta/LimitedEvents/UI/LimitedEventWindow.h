#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/ReactiveSubscription.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/UI/Abstract/IUIOverridePrefabName.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Core/App/UI/Abstract/IUiWindowParams.h"
#include "game/UI/Framework/Animation/AnimateAppearFullScreen.h"
#include "game/UI/Framework/Idle/Meta/INoWindowsWhileThisActive.h"
#include "game/UI/Framework/WindowWithVisualTimer.h"
#include "game/Utils/Event.h"

namespace game {

class IAnalyticsProvider;
class LimitedEventModule;
class LoginRewardModule;
class UiWindowsManager;
class LimitedEventWindowShowData;

// The main screen of the running limited event: its time left, the login ladder's red dot and one tab
// button per feature of the event. The back button only hides it; the event's end or a new event
// closes it for good. Automatic pop-ups wait while it is shown.
class LimitedEventWindow : public WindowWithVisualTimer,
                           public IUiWindow<LimitedEventWindow, LimitedEventWindowShowData>,
                           public INoWindowsWhileThisActive,
                           public engine::Injectable<LimitedEventWindow> {
public:
    static constexpr std::string_view TypeName = "LimitedEventWindow";
    using ShowData = LimitedEventWindowShowData;

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Button> _backButton;
    // Opens the event's login ladder.
    engine::Ref<engine::Button> _loginButton;
    // Opens the explanation of the event roulette.
    engine::Ref<engine::Button> _infoButton;
    engine::Ref<engine::SceneObject> _loginPoi;
    engine::Ref<AnimateAppearFullScreen> _appear;

    void Inject(LimitedEventModule* module = nullptr, UiWindowsManager* windows = nullptr,
                ILocalizationManager* localization = nullptr, IAnalyticsProvider* analytics = nullptr,
                LoginRewardModule* loginRewardModule = nullptr) {
        _module = module;
        _windows = windows;
        _localizationManager = localization;
        _analytics = analytics;
        _loginRewardModule = loginRewardModule;
    }
    engine::Component& WindowComponent() override { return *this; }
    void SetParameters(ShowData parameters) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnShow() override;

    // Shows the window of the running event in the look of its theme; null (nothing shown) without a
    // running event.
    static LimitedEventWindow* OpenForCurrentEvent(UiWindowsManager& windows, LimitedEventModule& module);

    engine::TimeSpan GetTimeLeft() override;
    // Nothing happens when the countdown ends: the daily reset ends the event.
    void UpdateState() override {}
    void UpdatePoi();
    void OpenLogin();
    void Hide();
    void Close();

    template <class V>
    void Visit(V& v) {
        WindowWithVisualTimer::Visit(v);
        v("_title", _title);
        v("_backButton", _backButton);
        v("_loginButton", _loginButton);
        v("_infoButton", _infoButton);
        v("_loginPoi", _loginPoi);
        v("_appear", _appear);
    }

private:
    LimitedEventModule* _module = nullptr;
    UiWindowsManager* _windows = nullptr;
    IAnalyticsProvider* _analytics = nullptr;
    LoginRewardModule* _loginRewardModule = nullptr;
    engine::ReactiveSubscription _backClick;
    engine::ReactiveSubscription _infoClick;
    engine::ReactiveSubscription _loginClick;
    Event<>::Subscription _reset;
};

// The template of the running event's theme (empty: the default look).
class LimitedEventWindowShowData : public IUiWindowParams<LimitedEventWindow, LimitedEventWindowShowData>,
                                   public IUIOverridePrefabName {
public:
    explicit LimitedEventWindowShowData(std::string overridePrefabName = {})
        : _overridePrefabName(std::move(overridePrefabName)) {}
    const std::string& OverridePrefabName() const override { return _overridePrefabName; }

private:
    std::string _overridePrefabName;
};

}  // namespace game
