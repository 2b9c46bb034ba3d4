#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string_view>

#include "engine/core/DateTime.h"
#include "game/Core/App/Meta/States/IWithVersionState.h"
#include "game/Core/App/Meta/States/StateBase.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/SubscriptionType.h"

namespace game {

// One bought subscription: the end of its paid period (the minimum date-time for a permanent one), the
// day up to which its daily rewards were accrued or claimed, and the rewards accrued and not claimed.
struct IdleSubscriptionData {
    engine::DateTime DueTo;
    engine::DateTime LastClaimDate;
    std::int32_t UnclaimedRewardsCount = 0;

    bool HasDuration() const { return DueTo != engine::DateTime::MinValue; }
    bool IsPermanent() const { return !HasDuration(); }

    template <class V>
    void Visit(V& v) {
        v("DueTo", DueTo);
        v("LastClaimDate", LastClaimDate);
        v("UnclaimedRewardsCount", UnclaimedRewardsCount);
    }
};

// The player's subscriptions as saved: whether the subscriptions window's daily bonus was taken today,
// every subscription ever bought (entries are never removed), and the types whose buy pop-up opened by
// itself today. Version 1; a record of version 0 is converted on load.
class IdleSubscriptionsModuleState final : public StateBase, public IWithVersionState {
public:
    static constexpr std::string_view TypeName =
        "IdleMonetization.Subscriptions.IdleSubscriptionsModuleState";

    std::int32_t Version() const override { return 1; }

    bool DailyBonusCollected = false;
    std::map<SubscriptionType, IdleSubscriptionData> Subscriptions;
    std::set<SubscriptionType> ShownSubscriptionsPopUpToday;

    template <class V>
    void Visit(V& v) {
        std::int32_t version = Version();
        v("Version", version);
        v("DailyBonusCollected", DailyBonusCollected);
        v("Subscriptions", Subscriptions);
        v("ShownSubscriptionsPopUpToday", ShownSubscriptionsPopUpToday);
    }
};

}  // namespace game
