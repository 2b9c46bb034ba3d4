#pragma once

#include <cstdint>
#include <string_view>

#include "game/Data/Shop/BaseShopData.h"
#include "game/Data/Shop/ShopPaymentKinds.h"

namespace game {

// Claimed for free, at most MaxFreeCountPerDay times a day when that is above 0.
class FreeShopData : public BaseShopData, public IFree {
public:
    static constexpr std::string_view TypeName = "Data.Shop.FreeShopData";

    std::int32_t maxFreeCountPerDay = -1;

    std::int32_t MaxFreeCountPerDay() const override { return maxFreeCountPerDay; }

    template <class V>
    void Visit(V& v) {
        BaseShopData::Visit(v);
        v("MaxFreeCountPerDay", maxFreeCountPerDay);
    }
};

}  // namespace game
