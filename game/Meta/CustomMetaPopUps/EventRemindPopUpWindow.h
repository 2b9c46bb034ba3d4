#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/async/ReactiveProperty.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/UI/Abstract/IUIOverridePrefabName.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/UI/Framework/Abstract/IAwaitableWindow.h"

namespace game {

class ILocalizationManager;

struct EventRemindPopUpWindowShowData final : IUIOverridePrefabName {
    std::string overridePrefabName;
    bool HasRewards = false;
    std::string RewardsSetNameKey;
    // The time left of the reminder's period, asked every frame.
    std::function<engine::TimeSpan()> TimeLeft;

    const std::string& OverridePrefabName() const override { return overridePrefabName; }
};

// The event reminder: a countdown of its period, and one button that closes it, labelled with the day's
// reward set when there is one. It closes itself when the period runs out.
class EventRemindPopUpWindow : public engine::Component,
                               public IUiWindow<EventRemindPopUpWindow, EventRemindPopUpWindowShowData>,
                               public IAwaitableWindow,
                               public engine::Injectable<EventRemindPopUpWindow> {
public:
    static constexpr std::string_view TypeName = "EventRemindPopUpWindow";
    using ShowData = EventRemindPopUpWindowShowData;

    engine::Ref<engine::Text> _buttonText;
    engine::Ref<engine::Text> _defaultButtonText;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _timer;

    void Inject(ILocalizationManager& localization) { _localization = &localization; }

    engine::Component& WindowComponent() override { return *this; }
    engine::ReactiveProperty<bool>& IsShown() override { return _isShown; }
    void SetParameters(ShowData parameters) override;
    void Start() override;
    void Update() override;
    // IsShown false, then the window's object is destroyed.
    void Close();

    template <class V>
    void Visit(V& v) {
        v("_buttonText", _buttonText);
        v("_defaultButtonText", _defaultButtonText);
        v("_button", _button);
        v("_timer", _timer);
    }

private:
    ILocalizationManager* _localization = nullptr;
    std::function<engine::TimeSpan()> _timeLeft;
    engine::ReactiveProperty<bool> _isShown{false};
};

}  // namespace game
