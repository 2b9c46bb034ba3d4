#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// One real-money product as the store sells it: its store id, its price as a decimal text ("4.99") and
// the ISO 4217 code of its currency.
struct StoreProduct {
    std::string inAppId;
    std::string price;
    std::string isoCurrencyCode;

    template <class V>
    void Visit(V& v) {
        v("inAppId", inAppId);
        v("price", price);
        v("isoCurrencyCode", isoCurrencyCode);
    }
};

// The store's product table (a single data asset): what the store service of this build sells.
class StoreProductsConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.Shop.StoreProductsConfig";

    std::vector<StoreProduct> Products;

    // The product of that store id, or null.
    const StoreProduct* Find(std::string_view inAppId) const {
        for (const StoreProduct& product : Products)
            if (product.inAppId == inAppId) return &product;
        return nullptr;
    }

    template <class V>
    void Visit(V& v) {
        v("Products", Products);
    }
};

}  // namespace game
