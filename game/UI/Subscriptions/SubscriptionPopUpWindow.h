#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/ReactiveProperty.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/Core/App/UI/Abstract/IUIOverridePrefabName.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/SubscriptionType.h"
#include "game/UI/Framework/Abstract/IAwaitableWindow.h"
#include "game/UI/Subscriptions/SubscriptionViewWithVariants.h"

namespace game {

class AnalyticsUIExtensions;

// What a resource pass pop-up is opened with; each resource type has a window asset of its own,
// "SubscriptionPopUpWindow_" followed by the type's name.
struct SubscriptionPopUpWindowShowData : public IUIOverridePrefabName {
    SubscriptionPopUpWindowShowData(game::SubscriptionType type, std::string source, bool openedByPlayer);

    const std::string& OverridePrefabName() const override { return _overridePrefabName; }

    game::SubscriptionType SubscriptionType = game::SubscriptionType::None;
    bool OpenedByPlayer = false;
    std::string Source;

private:
    std::string _overridePrefabName;
};

// The buy pop-up of a resource pass: the pass's week and permanent variants. A flow may await its
// closing.
class SubscriptionPopUpWindow : public engine::Component,
                                public IUiWindow<SubscriptionPopUpWindow, SubscriptionPopUpWindowShowData>,
                                public IAwaitableWindow,
                                public engine::Injectable<SubscriptionPopUpWindow> {
public:
    static constexpr std::string_view TypeName = "SubscriptionPopUpWindow";
    using ShowData = SubscriptionPopUpWindowShowData;

    std::vector<engine::Ref<engine::Button>> _closeButtons;
    engine::Ref<SubscriptionViewWithVariants> _subscription;

    void Inject(AnalyticsUIExtensions* analytics = nullptr) { _analytics = analytics; }

    engine::Component& WindowComponent() override { return *this; }
    engine::ReactiveProperty<bool>& IsShown() override { return _isShown; }
    // Throws ArgumentException for a type other than a resource pass when the game opened it.
    void SetParameters(ShowData parameters) override;
    void Start() override;
    void OnEnable() override { _isShown.SetValue(true); }
    void Close();

    template <class V>
    void Visit(V& v) {
        v("_closeButtons", _closeButtons);
        v("_subscription", _subscription);
    }

private:
    AnalyticsUIExtensions* _analytics = nullptr;
    engine::ReactiveProperty<bool> _isShown{true};
};

}  // namespace game
