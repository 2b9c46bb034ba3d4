#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Data/Shop/BaseShopData.h"
#include "game/Data/Shop/ShopPaymentKinds.h"

namespace game {

// Bought with real money through the store; the shop processes it only after the store reported
// success. CashBack lists rewards tied to the product, which their owners grant.
class ByRealShopData : public BaseShopData, public IByReal {
public:
    static constexpr std::string_view TypeName = "Data.Shop.ByRealShopData";

    std::string inAppId;
    std::vector<RewardWrapper> cashBack;

    const std::string& InAppId() const override { return inAppId; }
    const std::vector<RewardWrapper>& CashBack() const override { return cashBack; }

    // Drops blanks around a product id; a blank id stays as it is.
    void Validate();

    template <class V>
    void Visit(V& v) {
        BaseShopData::Visit(v);
        v("inAppId", inAppId);
        v("CashBack", cashBack);
    }
};

}  // namespace game
