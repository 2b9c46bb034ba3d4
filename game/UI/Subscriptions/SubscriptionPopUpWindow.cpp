/*
 * Hosts a subscription view in a closable window for the resource passes. The show data picks the
 * window asset by type, SetParameters tracks an unrequested opening and hands the purchase source
 * to the inner view, and Close reports the end through _isShown. Buying itself is left to the
 * inner view.
 */
#include "game/UI/Subscriptions/SubscriptionPopUpWindow.h"

#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/serialization/EnumNames.h"
#include "game/Battle/RunAnalytics/AnalyticsUIExtensions.h"

namespace game {

// Resources_CPU, for example, leads to the asset "SubscriptionPopUpWindow_Resources_CPU", so
// renaming an enumerator requires renaming its asset.
SubscriptionPopUpWindowShowData::SubscriptionPopUpWindowShowData(game::SubscriptionType type,
                                                                 std::string source, bool openedByPlayer)
    : SubscriptionType(type),
      OpenedByPlayer(openedByPlayer),
      Source(std::move(source)),
      _overridePrefabName("SubscriptionPopUpWindow_" + std::string(engine::EnumName(type))) {}

void SubscriptionPopUpWindow::SetParameters(ShowData parameters) {
    // When the player opened the window, the type is not checked and nothing is tracked.
    if (!parameters.OpenedByPlayer) {
        std::string_view name;
        switch (parameters.SubscriptionType) {
            case SubscriptionType::Resources_CPU:
                name = "subscription_cpu";
                break;
            case SubscriptionType::Resources_Prism:
                name = "subscription_prism";
                break;
            case SubscriptionType::Resources_Artifacts:
                name = "subscription_artifact";
                break;
            default:
                // Thrown even without analytics, and before the source reaches the view. A new
                // resource type needs its own case above.
                throw engine::ArgumentException("Not a resource pass: " +
                                                std::string(engine::EnumName(parameters.SubscriptionType)));
        }
        if (_analytics) _analytics->TrackPurchasePopUp(name);
    }
    // The purchase is made by the inner view, so the source has to be stored there.
    if (SubscriptionViewWithVariants* view = _subscription.Get()) view->SetPurchaseSource(parameters.Source);
}

void SubscriptionPopUpWindow::Start() {
    for (const auto& close : _closeButtons)
        if (engine::Button* button = close.Get())
            button->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
}

void SubscriptionPopUpWindow::Close() {
    // Hidden first, so that observers of _isShown resume with the window already inactive.
    GetObject().SetActive(false);
    _isShown.SetValue(false);
}

}  // namespace game
