#pragma once

#include <utility>
#include <vector>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/Shop/ByRealShopData.h"
#include "game/Meta/LimitedEvents/Data/LimitedByRealShopData.h"

namespace game {

// The real-money items of one side of an event (roulette or raffle): the shop tab's bundles and the two
// paid lines of the side's event pass.
class LimitedEventInApps final {
public:
    std::vector<DefinitionRef<LimitedByRealShopData>> PaidBundles;
    DefinitionRef<ByRealShopData> IntermediateBattlePass;
    DefinitionRef<ByRealShopData> AdvancedBattlePass;

    void Initialise(std::vector<DefinitionRef<LimitedByRealShopData>> bundles,
                    DefinitionRef<ByRealShopData> intermediate, DefinitionRef<ByRealShopData> advanced) {
        PaidBundles = std::move(bundles);
        IntermediateBattlePass = std::move(intermediate);
        AdvancedBattlePass = std::move(advanced);
    }

    template <class V>
    void Visit(V& v) {
        v("PaidBundles", PaidBundles);
        v("IntermediateBattlePass", IntermediateBattlePass);
        v("AdvancedBattlePass", AdvancedBattlePass);
    }
};

}  // namespace game
