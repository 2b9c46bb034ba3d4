#pragma once

#include <string_view>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/Shop/BaseShopData.h"
#include "game/Data/Shop/ByAdShopData.h"
#include "game/Data/Shop/FreeShopData.h"

namespace game {

// A cell that offers the free item while free claims remain, then the ad item. Its parts are
// processed, never the pair.
class FreeAdShopData final : public BaseShopData {
public:
    static constexpr std::string_view TypeName = "Data.Shop.FreeAdShopData";

    DefinitionRef<FreeShopData> Free;
    DefinitionRef<ByAdShopData> ByAd;

    template <class V>
    void Visit(V& v) {
        BaseShopData::Visit(v);
        v("Free", Free);
        v("ByAd", ByAd);
    }
};

}  // namespace game
