#pragma once

#include <cstdint>
#include <vector>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Meta/LimitedEvents/Data/LimitedByAdShopData.h"

namespace game {

// The raffle shared by every event: a field of FieldWidth x FieldHeight closed cells, each opened for one
// RollResource; weighted common rewards against the super reward's weight; the super rewards in the order
// they are given (the event's pet follows them while the player owns fewer copies than
// SpecialRewardsLimit); the raffle shop tab's ad bundles.
class RaffleConfig final {
public:
    DefinitionRef<GameResourceBase> RollResource;
    float SuperRewardWeight = 0.0f;
    std::int32_t FieldWidth = 5;
    std::int32_t FieldHeight = 5;
    std::int32_t SpecialRewardsLimit = 1;
    std::vector<ResourceRewardData> CommonRewardsPool;
    std::vector<ResourceRewardData> SuperRewards;
    std::vector<DefinitionRef<LimitedByAdShopData>> AdBundles;

    std::int32_t FieldSize() const { return FieldWidth * FieldHeight; }

    template <class V>
    void Visit(V& v) {
        v("RollResource", RollResource);
        v("SuperRewardWeight", SuperRewardWeight);
        v("FieldWidth", FieldWidth);
        v("FieldHeight", FieldHeight);
        v("SpecialRewardsLimit", SpecialRewardsLimit);
        v("CommonRewardsPool", CommonRewardsPool);
        v("SuperRewards", SuperRewards);
        v("AdBundles", AdBundles);
    }
};

}  // namespace game
