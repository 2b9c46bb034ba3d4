/*
 * Adds the run counters to the meta module rows: the callback registers StatisticState and
 * StatisticModule together, with the default state provider, on the builder it is given.
 */
#include "game/Progress/Statistic/StatisticInstaller.h"

#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Progress/Statistic/StatisticModule.h"
#include "game/Progress/Statistic/StatisticState.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void StatisticInstaller::InstallStatistic(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<StatisticState, StatisticModule>(builder);
    });
}

}  // namespace game
