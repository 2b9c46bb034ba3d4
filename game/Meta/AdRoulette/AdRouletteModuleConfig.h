#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Locks/Lock.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Meta/Roulette/RouletteConfig.h"

namespace game {

// The ad roulette's wheel: the shared roulette's settings, its super reward, and the version of the reward
// set; with ResetRewardsProgressAfterUpdate a new version starts the progress over.
class AdRouletteConfig final : public RouletteConfig {
public:
    ResourceRewardData SuperReward;
    std::int32_t RewardsVersion = 0;
    bool ResetRewardsProgressAfterUpdate = false;

    template <class V>
    void Visit(V& v) {
        RouletteConfig::Visit(v);
        v("SuperReward", SuperReward);
        v("RewardsVersion", RewardsVersion);
        v("ResetRewardsProgressAfterUpdate", ResetRewardsProgressAfterUpdate);
    }
};

// The daily ad roulette: when it is available, the free spins of a day, the spins paid by an ad after
// them, and the wheel.
class AdRouletteModuleConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Meta.AdRoulette.AdRouletteModuleConfig";

    std::shared_ptr<game::Lock> Lock;
    std::int32_t FreeRolls = 1;
    std::int32_t AdRolls = 0;
    AdRouletteConfig Roulette;

    template <class V>
    void Visit(V& v) {
        v("Lock", Lock);
        v("FreeRolls", FreeRolls);
        v("AdRolls", AdRolls);
        v("Roulette", Roulette);
    }
};

}  // namespace game
