#pragma once

#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Data/Shop/ByRealShopData.h"

namespace game {

// A group of real-money products whose buyers receive one cashback while a pet-skin delivery runs.
struct PetSkinsCashback {
    // Shop items by their ids.
    std::vector<DefinitionRef<ByRealShopData>> Products;
    RewardWrapper Cashback;

    template <class V>
    void Visit(V& v) {
        v("Products", Products);
        v("Cashback", Cashback);
    }
};

// The one-time grants' settings: the cashback groups in the order they are tried.
class RetroactiveDistributionConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Meta.RetroactiveDistribution.RetroactiveDistributionConfig";

    std::vector<PetSkinsCashback> PetSkinsCashbackGroups;

    template <class V>
    void Visit(V& v) {
        v("PetSkinsCashbackGroups", PetSkinsCashbackGroups);
    }
};

}  // namespace game
