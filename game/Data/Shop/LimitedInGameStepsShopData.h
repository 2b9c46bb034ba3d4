#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/Data/Shop/BaseShopData.h"
#include "game/Data/Shop/ShopPaymentKinds.h"

namespace game {

// The n-th purchase within the current period costs Steps[n]; as many purchases a period as steps.
class LimitedInGameStepsShopData : public BaseShopData, public virtual IByInGameSteps {
public:
    static constexpr std::string_view TypeName = "Data.Shop.LimitedInGameStepsShopData";

    std::vector<PriceElement> steps;
    game::LimitedBy limitation = game::LimitedBy::Daily;

    const std::vector<PriceElement>& Steps() const override { return steps; }
    std::int32_t MaxCountPerLimitation() const override { return static_cast<std::int32_t>(steps.size()); }
    game::LimitedBy Limitation() const override { return limitation; }

    template <class V>
    void Visit(V& v) {
        BaseShopData::Visit(v);
        v("Steps", steps);
        v("Limitation", limitation);
    }
};

}  // namespace game
