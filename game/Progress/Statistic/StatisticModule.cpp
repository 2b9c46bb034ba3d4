/*
 * Builds the run counter module, handing its state and type name to the base.
 */
#include "game/Progress/Statistic/StatisticModule.h"

#include "engine/di/TypeId.h"

namespace game {

StatisticModule::StatisticModule(LazyState<StatisticState>& state)
    : MetaModuleBase(state, engine::TypeNameOf<StatisticModule>()) {}

}  // namespace game
