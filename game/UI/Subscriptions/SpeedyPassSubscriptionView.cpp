/*
 * Adds the speedy pass's own layout and texts on top of the variants view. Setup places the daily
 * rewards by ownership, and OnLanguageChanged fills two description lines from the pass
 * definition. Both run the base version first and then add to it.
 */
#include "game/UI/Subscriptions/SpeedyPassSubscriptionView.h"

#include "engine/scene/RectTransform.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Progress/IdleMonetization/Subscriptions/Data/SubscriptionBase.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

std::string SpeedyPassSubscriptionView::GetFormattedKey(int index) const {
    // With the default key, index 1 gives "SpeedyPassViewDesc1". Overriding this changes which
    // texts both description lines look up.
    return _formattedDescriptionKey + std::to_string(index);
}

void SpeedyPassSubscriptionView::Setup(const ByRealShopData& shopData) {
    SubscriptionViewWithVariants::Setup(shopData);
    // A derived view whose layout is fixed clears this flag, as the buy pop-up does in its
    // constructor.
    if (!_moveDailyRewards) return;
    if (engine::RectTransform* rewards = _dailyRewards.Get()) {
        // Reading the position first keeps x as it was laid out; only y is switched.
        engine::Vector2 position = rewards->AnchoredPosition();
        position.y = IsPermanent() ? _dailyRewardsForeverY : _dailyRewardsDefaultY;
        rewards->SetAnchoredPosition(position);
    }
}

void SpeedyPassSubscriptionView::OnLanguageChanged() {
    SubscriptionViewWithVariants::OnLanguageChanged();
    const auto* pass = dynamic_cast<const SpeedyPass*>(_subscription.Get());
    // A subscription of another kind, or no localization, leaves both lines untouched.
    if (!pass || !LocalizationManager) return;
    if (engine::Text* one = _descriptionOne.Get())
        one->SetText(
            StringFormat::Format(LocalizationManager->Localize(GetFormattedKey(1)), {pass->MaxSpeed}));
    if (engine::Text* two = _descriptionTwo.Get()) {
        // The whole duration is expressed in hours and kept as a double, so 90 minutes is passed
        // as 1.5.
        const double hours = pass->ChestFreeHours.ToTimeSpan().TotalHours();
        two->SetText(StringFormat::Format(LocalizationManager->Localize(GetFormattedKey(2)), {hours}));
    }
}

}  // namespace game
