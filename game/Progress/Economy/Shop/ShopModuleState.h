#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "game/Core/App/Meta/States/StateBase.h"

namespace game {

// The shop's counters, each keyed by the shop item's id. The field names are the save format.
class ShopModuleState final : public StateBase {
public:
    static constexpr std::string_view TypeName = "Meta.Shop.ShopModuleState";

    using Counts = std::map<std::string, std::int32_t, std::less<>>;

    // Successful purchases, ever.
    Counts purchasesCount;
    // Ad purchases, ever, those paid with the alternative price included.
    Counts adWatchedCount;
    // Ad purchases still allowed today.
    Counts adRemainedCount;
    // The minimum date for an item tried and never bought.
    std::map<std::string, engine::DateTime, std::less<>> lastPurchaseTime;
    // Free claims today.
    Counts freeReceivedCount;
    // Purchases of limited items in the current day, week and month.
    Counts resettablePurchaseCount;
    Counts resettableWeeklyPurchaseCount;
    Counts resettableMonthlyPurchaseCount;
    bool anyRealPurchase = false;
    // Clock time of the last period check.
    engine::DateTime LastTimeCheck = engine::DateTime::MinValue;

    template <class V>
    void Visit(V& v) {
        v("purchasesCount", purchasesCount);
        v("adWatchedCount", adWatchedCount);
        v("adRemainedCount", adRemainedCount);
        v("lastPurchaseTime", lastPurchaseTime);
        v("freeReceivedCount", freeReceivedCount);
        v("resettablePurchaseCount", resettablePurchaseCount);
        v("resettableWeeklyPurchaseCount", resettableWeeklyPurchaseCount);
        v("resettableMonthlyPurchaseCount", resettableMonthlyPurchaseCount);
        v("anyRealPurchase", anyRealPurchase);
        v("LastTimeCheck", LastTimeCheck);
    }
};

}  // namespace game
