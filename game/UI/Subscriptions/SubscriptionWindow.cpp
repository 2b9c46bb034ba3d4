/*
 * Awake connects the close buttons, the views' info requests and the description panel; after that
 * the window only reacts to those callbacks. OnShow reports the opening to analytics, and Close
 * undoes the showing.
 */
#include "game/UI/Subscriptions/SubscriptionWindow.h"

#include "engine/scene/SceneObject.h"
#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"

namespace game {

void SubscriptionWindow::Awake() {
    for (const auto& close : _closeButtons)
        if (engine::Button* button = close.Get())
            button->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    for (const auto& view : _subscriptionViews) {
        if (SubscriptionView* shown = view.Get())
            shown->Subscribe([this](const SubscriptionBase& subscription) { ShowInfoPanel(subscription); });
    }
    // The panel starts closed whatever state the scene left it in.
    if (SubscriptionInfoPanel* panel = _subscriptionInfoPanel.Get()) panel->Close();
}

void SubscriptionWindow::OnShow() {
    IAwaitableWindow::OnShow();
    if (_analyticsProvider)
        _analyticsProvider->TrackEvent("open_vip_passes", {}, AnalyticsNetworkType::Firebase);
}

void SubscriptionWindow::ShowInfoPanel(const SubscriptionBase& subscription) {
    if (SubscriptionInfoPanel* panel = _subscriptionInfoPanel.Get()) panel->SetUp(subscription);
}

// The panel is closed first so that it does not reappear with the next opening. `_isShown` changes
// last, so its observers find the window object already inactive.
void SubscriptionWindow::Close() {
    if (SubscriptionInfoPanel* panel = _subscriptionInfoPanel.Get()) panel->Close();
    GetObject().SetActive(false);
    _isShown.SetValue(false);
}

}  // namespace game
