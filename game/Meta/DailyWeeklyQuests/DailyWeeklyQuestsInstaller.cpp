/*
 * Puts the daily and weekly quest modules, each with its saved state type, among the meta modules,
 * and makes the message and configuration records of the quest lists known to the type registry.
 * The modules are built later by the container from these registrations; nothing is created here.
 */
#include "game/Meta/DailyWeeklyQuests/DailyWeeklyQuestsInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Data/Quests/BattlePassTaskConfig.h"
#include "game/Data/Quests/DailyQuestsConfig.h"
#include "game/Data/Quests/WeeklyQuestsConfig.h"
#include "game/Meta/DailyWeeklyQuests/DailyQuestModuleState.h"
#include "game/Meta/DailyWeeklyQuests/DailyQuestsModule.h"
#include "game/Meta/DailyWeeklyQuests/WeeklyQuestModule.h"
#include "game/Meta/DailyWeeklyQuests/WeeklyQuestModuleState.h"
#include "game/Meta/Tasks/TaskEvents.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void DailyWeeklyQuestsInstaller::InstallDailyWeeklyQuests(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        // The state comes first and the module second, and the two must match: WeeklyQuestModule,
        // for one, takes a LazyState of WeeklyQuestModuleState.
        MetaModuleRegistration::RegisterWithDefaultStateProvider<DailyQuestModuleState, DailyQuestsModule>(
            builder);
        MetaModuleRegistration::RegisterWithDefaultStateProvider<WeeklyQuestModuleState, WeeklyQuestModule>(
            builder);
    });
}

void DailyWeeklyQuestsInstaller::RegisterDailyWeeklyQuestsTypes(FeatureTypes& types) {
    types.Message<GetMaxRewardEvent>();
    types.Record<DailyQuestsConfig>();
    types.Record<WeeklyQuestsConfig>();
    // The pass task lists take this record, though they are not registered as modules here.
    types.Record<BattlePassTaskConfig>();
}

}  // namespace game
