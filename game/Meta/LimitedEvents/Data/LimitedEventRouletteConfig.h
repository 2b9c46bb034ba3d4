#pragma once

#include <cstdint>
#include <vector>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Meta/LimitedEvents/Data/LimitedByAdShopData.h"
#include "game/Meta/Roulette/RouletteConfig.h"

namespace game {

// The event roulette shared by every event: the shared roulette's settings, the guarantee until the
// event's first piece and while its last piece is missing, the resource paid per spin and the roulette
// shop tab's ad bundles.
class LimitedEventRouletteConfig final : public RouletteConfig {
public:
    std::int32_t FirstGuarantee = 1;
    std::int32_t LastGuarantee = 1;
    DefinitionRef<GameResourceBase> RollResource;
    std::vector<DefinitionRef<LimitedByAdShopData>> AdBundles;

    template <class V>
    void Visit(V& v) {
        RouletteConfig::Visit(v);
        v("FirstGuarantee", FirstGuarantee);
        v("LastGuarantee", LastGuarantee);
        v("RollResource", RollResource);
        v("AdBundles", AdBundles);
    }
};

}  // namespace game
