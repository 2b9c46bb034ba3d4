#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/ResettableModule/ResetEvents.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Meta/Calendar/LoginRewardConfig.h"
#include "game/Utils/Event.h"

namespace game {

class LoginRewardModule;
class UiWindowsManager;

// The hub's button of one calendar: hidden while the calendar is not active, a badge while it has a day
// to claim, and a tap opens the calendar's window.
class LoginRewardButton : public engine::Component, public engine::Injectable<LoginRewardButton> {
public:
    static constexpr std::string_view TypeName = "LoginRewardButton";

    DefinitionRef<LoginRewardConfig> _config;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _badge;
    // What is hidden with an inactive calendar; the button's own object when unset.
    engine::Ref<engine::SceneObject> _root;

    void Inject(LoginRewardModule& loginRewardModule, UiWindowsManager& windows,
                engine::ISubscriber<DayResetEvent>& dayReset);
    void Start() override;
    void OnDestroy() override;

    void Refresh();
    void Open();

    template <class V>
    void Visit(V& v) {
        v("_config", _config);
        v("_button", _button);
        v("_badge", _badge);
        v("_root", _root);
    }

private:
    LoginRewardModule* _loginRewardModule = nullptr;
    UiWindowsManager* _windows = nullptr;
    engine::Subscription _dayReset;
    Event<const std::vector<AppliedRewardData>&>::Subscription _rewardReceived;
};

}  // namespace game
