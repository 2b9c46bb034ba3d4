/*
 * Hooks the configurable pop-ups into the game in two steps: one adds services to the dependency
 * containers, the other registers the reminder's data record and window type. The module and its
 * saved state go in with the meta modules, while the controller goes in with the meta scene, so
 * scene code comes and goes around a longer-lived record.
 */
#include "game/Meta/CustomMetaPopUps/CustomMetaPopUpsInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Meta/CustomMetaPopUps/CustomMetaPopUpsModule.h"
#include "game/Meta/CustomMetaPopUps/CustomMetaPopUpsState.h"
#include "game/Meta/CustomMetaPopUps/EventRemindPopUpController.h"
#include "game/Meta/CustomMetaPopUps/EventRemindPopUpData.h"
#include "game/Meta/CustomMetaPopUps/EventRemindPopUpWindow.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void CustomMetaPopUpsInstaller::InstallCustomMetaPopUps(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<CustomMetaPopUpsState,
                                                                 CustomMetaPopUpsModule>(builder);
        // A variant whose period would end as it starts fails the start, named, not the hub every frame.
        builder.RegisterBuildCallback([](engine::Container& c) {
            // Runs once the container is built, since definitions can be resolved only then;
            // without a definitions provider the check is skipped.
            if (auto* definitions = c.TryResolve<IDefinitionsProvider>())
                for (const EventRemindPopUpData* variant : definitions->GetAllOf<EventRemindPopUpData>())
                    variant->Validate();
        });
    });
    rows.MetaScene([](engine::ContainerBuilder& builder) {
        // Scoped lifetime gives each scene scope its own controller, and registering its
        // interfaces as well lets the container find it as a start, tick and start-up pop-up
        // entry.
        builder.Register<EventRemindPopUpController>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
    });
}

void CustomMetaPopUpsInstaller::RegisterCustomMetaPopUpsTypes(FeatureTypes& types) {
    types.Record<EventRemindPopUpData>();
    types.Component<EventRemindPopUpWindow>();
}

}  // namespace game
