/*
 * Turns the speedy pass view into a closable window. Opening goes through SetParameters, which
 * records the purchase source, and OnEnable, which marks the window shown. A close button or a
 * successful purchase ends in Close, and the change of _isShown tells observers that it is over.
 */
#include "game/UI/Subscriptions/SpeedyPassBuyPopUpWindow.h"

#include "engine/scene/SceneObject.h"
#include "game/Battle/RunAnalytics/AnalyticsUIExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void SpeedyPassBuyPopUpWindow::SetParameters(BuySubscriptionPopUpData parameters) {
    SetPurchaseSource(parameters.Source);
    // Only a pop-up the player did not ask for is tracked.
    if (!parameters.OpenedByPlayer && WindowAnalytics()) WindowAnalytics()->TrackPurchasePopUp("speedy_pass");
}

void SpeedyPassBuyPopUpWindow::Start() {
    SpeedyPassSubscriptionView::Start();
    for (const auto& close : _closeButtons)
        if (engine::Button* button = close.Get())
            button->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
}

void SpeedyPassBuyPopUpWindow::OnEnable() {
    SpeedyPassSubscriptionView::OnEnable();
    _isShown.SetValue(true);
}

void SpeedyPassBuyPopUpWindow::Close() {
    // The object is deactivated before _isShown changes, so whoever reacts to the change finds the
    // window already hidden.
    GetObject().SetActive(false);
    _isShown.SetValue(false);
}

std::string SpeedyPassBuyPopUpWindow::GetFormattedKey(int index) const {
    return StringFormat::Format(_formattedDescriptionKey, {index});
}

void SpeedyPassBuyPopUpWindow::OnSuccessfulPurchase(std::vector<AppliedRewardData> rewards) {
    // The base consumes the rewards, so they must not be read after this call.
    SpeedyPassSubscriptionView::OnSuccessfulPurchase(std::move(rewards));
    Close();
}

}  // namespace game
