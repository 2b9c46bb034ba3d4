/*
 * Turns the version-0 text into the version-1 text: Execute reads the old record, maps each
 * product id to a type, folds products of one type together and serializes the result.
 */
#include "game/Progress/IdleMonetization/Subscriptions/Module/SubscriptionsStateMigration.h"

#include "engine/core/Log.h"
#include "game/Core/App/Meta/Serialization/StatesSerializer.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Module/IdleSubscriptionsModuleState.h"

namespace game {

std::string_view SubscriptionsStateMigration::StateType() const {
    return IdleSubscriptionsModuleState::TypeName;
}

// Several ids share a type, which is why Execute has to merge.
SubscriptionType SubscriptionsStateMigration::GetSubscriptionTypeById(std::string_view id) {
    if (id == "NoAdsSubscription" || id == "NoAds_Subscription_10" || id == "NoAds_Subscription_20")
        return SubscriptionType::NoAds;
    if (id == "SpeedyPassForever" || id == "SpeedyPassWeek") return SubscriptionType::SpeedyPass;
    return SubscriptionType::None;
}

std::string SubscriptionsStateMigration::Execute(const std::string& state) {
    const OldSubscriptionsStateV0 old = _serializer.DeserializeIgnoreType<OldSubscriptionsStateV0>(state);
    IdleSubscriptionsModuleState current;
    current.DailyBonusCollected = old.DailyBonusCollected;
    if (old.SpeedyPassShownAfterBattle)
        current.ShownSubscriptionsPopUpToday.insert(SubscriptionType::SpeedyPass);
    const engine::DateTime today = _timeProvider.GetDay();
    for (const auto& [id, data] : old.Subscriptions) {
        // Skipped silently, while an unknown id is logged and dropped; neither stops the rest.
        if (id.empty() || !data) continue;
        const SubscriptionType type = GetSubscriptionTypeById(id);
        if (type == SubscriptionType::None) {
            engine::Log::Error("Failed to parse subscription type by id: " + id + ".");
            continue;
        }
        auto found = current.Subscriptions.find(type);
        if (found == current.Subscriptions.end()) {
            IdleSubscriptionData entry;
            entry.DueTo = data->DueTo;
            // The old flag becomes a count: collected gives 0, not collected gives 1. With
            // LastClaimDate set to today, accrual starts from the migration day.
            entry.UnclaimedRewardsCount = data->DailyRewardCollected ? 0 : 1;
            entry.LastClaimDate = today;
            current.Subscriptions.emplace(type, entry);
            continue;
        }
        IdleSubscriptionData& entry = found->second;
        const bool oldPermanent = data->DueTo == engine::DateTime::MinValue;
        // Permanent is stored as the minimum date, which a plain comparison would rank shortest,
        // so it is tested separately. A permanent entry stays as it is, a permanent product
        // replaces a dated one, and otherwise the later date wins. Only DueTo is merged.
        if (!entry.IsPermanent() && (oldPermanent || data->DueTo > entry.DueTo)) entry.DueTo = data->DueTo;
    }
    return _serializer.Serialize(current);
}

}  // namespace game
