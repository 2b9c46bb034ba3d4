#pragma once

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
#include "game/Core/App/Localization/Abstractions/ILocalizedObject.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/UI/Framework/WindowWithVisualTimer.h"
#include "game/Utils/Event.h"

namespace game {

class LimitedEventModule;
class LoginRewardModule;
class UiWindowsManager;

// The hub's limited-event button: the current (else the coming) event's title, the time until it ends
// (or starts) and a red dot while the event's login ladder has a day to claim. A tap opens the running
// event's window (the explanation while none runs); hidden while the events are locked.
class LimitedEventButton : public WindowWithVisualTimer,
                           public ILocalizedObject,
                           public engine::Injectable<LimitedEventButton> {
public:
    static constexpr std::string_view TypeName = "LimitedEventButton";

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::SceneObject> _poi;

    void Inject(LimitedEventModule* module = nullptr, ILocalizationManager* localization = nullptr,
                LoginRewardModule* loginRewardModule = nullptr, UiWindowsManager* windows = nullptr) {
        _module = module;
        _localizationManager = localization;
        _loginRewardModule = loginRewardModule;
        _windows = windows;
    }
    void Start() override;
    void OnDestroy() override;
    void OnLanguageChanged(const LocalizationChanged& message) override;

    void UpdateTitle();
    void UpdatePoi();
    // The running event's window (the events calendar takes its place once there is one).
    void OpenCalendar();
    engine::TimeSpan GetTimeLeft() override;
    void UpdateState() override {}

    template <class V>
    void Visit(V& v) {
        WindowWithVisualTimer::Visit(v);
        v("_button", _button);
        v("_title", _title);
        v("_poi", _poi);
    }

private:
    LimitedEventModule* _module = nullptr;
    LoginRewardModule* _loginRewardModule = nullptr;
    UiWindowsManager* _windows = nullptr;
    engine::ReactiveSubscription _click;
    Event<const std::vector<AppliedRewardData>&>::Subscription _loginClaims;
};

}  // namespace game
