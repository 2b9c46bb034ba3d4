#pragma once

#include <cstdint>
#include <string_view>

#include "game/Data/Shop/BaseShopData.h"
#include "game/Data/Shop/ShopPaymentKinds.h"

namespace game {

// Paid by watching an ad, at most maxCountPerDay a day when above 0; or with the alternative price
// when it names a resource and the wallet can pay it.
class ByAdShopData : public BaseShopData, public virtual IByAd {
public:
    static constexpr std::string_view TypeName = "Data.Shop.ByAdShopData";

    std::int32_t maxCountPerDay = -1;
    PriceElement alternativePrice;
    std::int32_t _amountOfAds = 1;

    std::int32_t MaxCountPerDay() const override { return maxCountPerDay; }
    const PriceElement& AlternativePrice() const override { return alternativePrice; }
    // The ads a linear offer needs before it can be claimed.
    std::int32_t AmountOfAds() const { return _amountOfAds; }

    template <class V>
    void Visit(V& v) {
        BaseShopData::Visit(v);
        v("maxCountPerDay", maxCountPerDay);
        v("alternativePrice", alternativePrice);
        v("_amountOfAds", _amountOfAds);
    }
};

}  // namespace game
