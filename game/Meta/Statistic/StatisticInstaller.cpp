/*
 * Registers the statistic module together with its state type among the meta modules, leaving the
 * supply of that state to the default provider.
 */
#include "game/Meta/Statistic/StatisticInstaller.h"

#include "game/Core/Meta/Modules/MetaModuleRegistration.h"
#include "game/Meta/Statistic/StatisticModule.h"
#include "game/Meta/Statistic/StatisticState.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void StatisticInstaller::InstallStatistic(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<StatisticState, StatisticModule>(builder);
    });
}

}  // namespace game
