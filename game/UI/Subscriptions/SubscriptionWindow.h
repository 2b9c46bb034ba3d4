/*
 * Declares the passes window, whose visibility is published through one reactive flag. OnEnable
 * raises the flag and Close lowers it, so code that holds IsShown() can follow the window without
 * knowing its buttons. The scene supplies the buttons, views and panel through Visit, and Inject
 * supplies the analytics.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/async/ReactiveProperty.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/UI/Framework/Abstract/IAwaitableWindow.h"
#include "game/UI/Subscriptions/SubscriptionInfoPanel.h"
#include "game/UI/Subscriptions/SubscriptionView.h"

namespace game {

class IAnalyticsProvider;

// The window of all passes, opened from the home screen; each view's info button opens the
// description panel. Closing hides it; a flow may await its closing.
class SubscriptionWindow : public engine::Component,
                           public IUiWindow<SubscriptionWindow>,
                           public IAwaitableWindow,
                           public engine::Injectable<SubscriptionWindow> {
public:
    static constexpr std::string_view TypeName = "SubscriptionWindow";

    std::vector<engine::Ref<engine::Button>> _closeButtons;
    std::vector<engine::Ref<SubscriptionView>> _subscriptionViews;
    engine::Ref<SubscriptionInfoPanel> _subscriptionInfoPanel;

    // Analytics is optional: with null the window works the same and OnShow just sends no event.
    void Inject(IAnalyticsProvider* analytics = nullptr) { _analyticsProvider = analytics; }

    engine::Component& WindowComponent() override { return *this; }
    engine::ReactiveProperty<bool>& IsShown() override { return _isShown; }
    void Awake() override;
    // Activating the object again is what turns the flag back on after Close() has set it to
    // false.
    void OnEnable() override { _isShown.SetValue(true); }
    void OnShow() override;
    void ShowInfoPanel(const SubscriptionBase& subscription);
    void Close();

    template <class V>
    void Visit(V& v) {
        v("_closeButtons", _closeButtons);
        v("_subscriptionViews", _subscriptionViews);
        v("_subscriptionInfoPanel", _subscriptionInfoPanel);
    }

private:
    IAnalyticsProvider* _analyticsProvider = nullptr;
    // Starts true, so a flow that reads it before the first OnEnable does not take the window for
    // already closed.
    engine::ReactiveProperty<bool> _isShown{true};
};

}  // namespace game
