#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/Data/Shop/ByRealShopData.h"
#include "game/Data/Shop/ShopPaymentKinds.h"

namespace game {

// An event shop's real-money bundle, counted against MaxCountPerDay purchases in each period of
// Limitation (-1: no limit). A paid purchase is granted even past the limit (the shop warns).
class LimitedByRealShopData final : public ByRealShopData, public ILimitedShopData {
public:
    static constexpr std::string_view TypeName = "Meta.LimitedEvents.Data.LimitedByRealShopData";

    // The title of the bundle's shop cell.
    std::string NameLocalizationKey;
    std::int32_t MaxCountPerDay = -1;
    game::LimitedBy limitation = game::LimitedBy::Daily;

    std::int32_t MaxCountPerLimitation() const override { return MaxCountPerDay; }
    game::LimitedBy Limitation() const override { return limitation; }

    template <class V>
    void Visit(V& v) {
        ByRealShopData::Visit(v);
        v("NameLocalizationKey", NameLocalizationKey);
        v("MaxCountPerDay", MaxCountPerDay);
        v("Limitation", limitation);
    }
};

}  // namespace game
