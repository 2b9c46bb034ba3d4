#pragma once

#include <string_view>

#include "game/Data/Shop/BaseShopData.h"
#include "game/Data/Shop/ShopPaymentKinds.h"

namespace game {

// Paid with one resource price; an alternative price naming a resource is tried first.
class ByInGameShopData : public BaseShopData, public virtual IByInGame {
public:
    static constexpr std::string_view TypeName = "Data.Shop.ByInGameShopData";

    PriceElement price;
    PriceElement alternativePrice;

    const PriceElement& Price() const override { return price; }
    const PriceElement& AlternativePrice() const override { return alternativePrice; }

    template <class V>
    void Visit(V& v) {
        BaseShopData::Visit(v);
        v("price", price);
        v("alternativePrice", alternativePrice);
    }
};

}  // namespace game
