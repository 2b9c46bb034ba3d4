#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/Data/Shop/ByAdShopData.h"
#include "game/Data/Shop/ShopPaymentKinds.h"

namespace game {

// An event shop's bundle paid by watching ads: at most maxCountPerDay purchases in each period of
// Limitation (none when 0 or less).
class LimitedByAdShopData final : public ByAdShopData, public ILimitedShopData {
public:
    static constexpr std::string_view TypeName = "Meta.LimitedEvents.Data.LimitedByAdShopData";

    // The title of the bundle's shop cell.
    std::string NameLocalizationKey;
    game::LimitedBy limitation = game::LimitedBy::Daily;

    std::int32_t MaxCountPerLimitation() const override { return maxCountPerDay; }
    game::LimitedBy Limitation() const override { return limitation; }

    template <class V>
    void Visit(V& v) {
        ByAdShopData::Visit(v);
        v("NameLocalizationKey", NameLocalizationKey);
        v("Limitation", limitation);
    }
};

}  // namespace game
