/*
 * Fills a panel with the title and description of whichever subscription SetUp was last given. The
 * localized description acts as a format, and the subscription's concrete class decides which
 * values go into it. The pointer is kept so that OnLanguageChanged can rebuild the texts later
 * without a new SetUp.
 */
#include "game/UI/Subscriptions/SubscriptionInfoPanel.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Progress/IdleMonetization/Subscriptions/Data/SubscriptionBase.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {
namespace {

// The count of the first daily reward of that resource. Throws InvalidOperationException without one.
std::int32_t FirstCountOf(const SubscriptionBase& subscription, std::string_view resourceId) {
    // The first match wins and counts are not summed: two entries of one resource with 50 and 20
    // give 50.
    for (const ResourceRewardData& reward : subscription.DailyRewards)
        if (reward.resource.Id() == resourceId) return reward.resCount;
    throw engine::InvalidOperationException(subscription.Id() + ": no daily reward of " +
                                            std::string(resourceId));
}

}  // namespace

void SubscriptionInfoPanel::Start() {
    for (const auto& close : _closeButtons)
        if (engine::Button* button = close.Get())
            button->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
}

void SubscriptionInfoPanel::SetUp(const SubscriptionBase& subscription) {
    // Only the address is stored, so the subscription must outlive its use here, until another
    // SetUp replaces it.
    _subscription = &subscription;
    GetObject().SetActive(true);
    OnLanguageChanged();
}

void SubscriptionInfoPanel::OnLanguageChanged() {
    // Nothing to write before the first SetUp or without localization.
    if (!_subscription || !_localizationManager) return;
    auto [title, format] = _localizationManager->Localize(*_subscription);
    // For any other kind of subscription the localized text is shown as it stands, without
    // filling.
    std::string description = format;
    if (const auto* pass = dynamic_cast<const SpeedyPass*>(_subscription)) {
        // The argument order is a contract with the localized text: speed, chest hours, crystals,
        // skip tickets.
        description = StringFormat::Format(
            format, {pass->MaxSpeed, pass->ChestFreeHours.ToTimeSpan().TotalHours(),
                     FirstCountOf(*pass, "Crystals_Res"), FirstCountOf(*pass, "TicketSkip_Res")});
    } else if (dynamic_cast<const NoAdsSubscription*>(_subscription)) {
        description = StringFormat::Format(format, {FirstCountOf(*_subscription, "Crystals_Res")});
    }
    // Both texts are written only after formatting succeeded, so a missing daily reward throws
    // before either changes.
    if (engine::Text* text = _title.Get()) text->SetText(title);
    if (engine::Text* text = _desc.Get()) text->SetText(description);
}

}  // namespace game
