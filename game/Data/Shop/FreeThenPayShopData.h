#pragma once

#include <string_view>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/Shop/BaseShopData.h"
#include "game/Data/Shop/FreeShopData.h"

namespace game {

// Free first, then the paid item of any kind. Its parts are processed, never the pair.
class FreeThenPayShopData final : public BaseShopData {
public:
    static constexpr std::string_view TypeName = "Data.Shop.FreeThenPayShopData";

    DefinitionRef<FreeShopData> Free;
    DefinitionRef<BaseShopData> PayData;

    template <class V>
    void Visit(V& v) {
        BaseShopData::Visit(v);
        v("Free", Free);
        v("PayData", PayData);
    }
};

}  // namespace game
