#pragma once

#include <string_view>

#include "game/Data/Shop/ByRealShopData.h"
#include "game/Meta/BattlePass/BattlePassType.h"

namespace game {

// The real-money item of one paid track of a pass, sold at the pass's place.
class BattlePassShopData : public ByRealShopData {
public:
    static constexpr std::string_view TypeName = "Meta.BattlePass.BattlePassShopData";

    game::BattlePassType BattlePassType = game::BattlePassType::BattlePass;
    game::BattlePassPlaceType BattlePassPlaceType = game::BattlePassPlaceType::FollowersLeaderboard;

    template <class V>
    void Visit(V& v) {
        ByRealShopData::Visit(v);
        v("battlePassType", BattlePassType);
        v("battlePassPlaceType", BattlePassPlaceType);
    }
};

}  // namespace game
