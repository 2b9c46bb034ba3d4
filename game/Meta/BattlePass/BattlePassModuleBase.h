/*
 * Joins the saved state held by MetaModuleBase to the pass rules in BattlePassModuleCore, which
 * reaches its record through PassState.
 */
#pragma once

#include <string_view>

#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Meta/BattlePass/BattlePassModuleCore.h"

namespace game {

// A battle pass over its saved record T (a BattlePassState).
template <class T>
class BattlePassModuleBase : public MetaModuleBase<T>, public BattlePassModuleCore {
protected:
    BattlePassModuleBase(LazyState<T>& state, RewardsApplier& rewardsApplier,
                         const game::GlobalBattlePassConfig& globalConfig,
                         IAnalyticsProvider& analyticsProvider, std::string_view moduleName)
        : MetaModuleBase<T>(state, moduleName),
          BattlePassModuleCore(rewardsApplier, globalConfig, analyticsProvider) {}

    // Handed out by reference, so the core's changes land in the saved state itself and not in a
    // copy.
    BattlePassState& PassState() override { return this->State(); }
};

}  // namespace game
