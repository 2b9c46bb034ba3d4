#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Meta/SevenDaysEventQuest/LimitedEventSevenDaysEventQuestConfig.h"
#include "game/Meta/SevenDaysEventQuest/LimitedEventSevenDaysEventQuestModule.h"
#include "game/Meta/SevenDaysEventQuest/LimitedSevenDaysEventQuestModuleState.h"
#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestConfig.h"
#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestModule.h"
#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestModuleState.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void SevenDaysEventQuestInstaller::InstallSevenDaysEventQuest(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<SevenDaysEventQuestModuleState,
                                                                 SevenDaysEventQuestModule>(builder);
        MetaModuleRegistration::RegisterWithDefaultStateProvider<LimitedSevenDaysEventQuestModuleState,
                                                                 LimitedEventSevenDaysEventQuestModule>(
            builder);
        // A quest that cannot run fails the start, named, not the hub later.
        builder.RegisterBuildCallback([](engine::Container& c) {
            auto* definitions = c.TryResolve<IDefinitionsProvider>();
            if (!definitions) return;
            for (const SevenDaysEventQuestConfig* config : definitions->GetAllOf<SevenDaysEventQuestConfig>())
                config->Validate(SevenDaysEventQuestConfig::TypeName);
            for (const LimitedEventSevenDaysEventQuestConfig* config :
                 definitions->GetAllOf<LimitedEventSevenDaysEventQuestConfig>())
                config->Validate();
        });
    });
}

void SevenDaysEventQuestInstaller::RegisterSevenDaysEventQuestTypes(FeatureTypes& types) {
    types.Record<SevenDaysEventQuestConfig>();
    types.Record<LimitedEventSevenDaysEventQuestConfig>();
}

}  // namespace game
