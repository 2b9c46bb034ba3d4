#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Time/ITimedObject.h"
#include "game/Data/Locks/Lock.h"
#include "game/Data/SerializedTimeSpan.h"
#include "game/Data/Shop/ByRealShopData.h"

namespace game {

// One step of a timed offer chain: the real-money product offered for ActiveTime once UnlocksAfter holds.
struct TimedShopDataState : public ITimedObject {
    DefinitionRef<ByRealShopData> ShopData;
    std::shared_ptr<game::Lock> UnlocksAfter;
    SerializedTimeSpan ActiveTime;
    bool HideTimer = false;

    // The product's id ("" without a product).
    const std::string& Id() const override;
    engine::TimeSpan Duration() const override { return ActiveTime.ToTimeSpan(); }

    template <class V>
    void Visit(V& v) {
        v("ShopData", ShopData);
        v("UnlocksAfter", UnlocksAfter);
        v("ActiveTime", ActiveTime);
        v("HideTimer", HideTimer);
    }
};

// A timed offer chain: products offered one after the other, each for a limited time; the last one
// stays once it has run out.
class TimedRealShopData final : public DataAssetById {
public:
    static constexpr std::string_view TypeName = "IdleMonetization.TimedRealPurchases.TimedRealShopData";

    std::vector<TimedShopDataState> shopDataStates;

    template <class V>
    void Visit(V& v) {
        v("shopDataStates", shopDataStates);
    }
};

}  // namespace game
