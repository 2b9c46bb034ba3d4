/*
 * Installs mail in two places: the granted mails' state goes among the meta modules, while
 * MailManager, which reads that state, and MailPoiHelper go into the meta scene. The settings
 * record is registered separately.
 */
#include "game/Meta/Mail/MailInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Data/Mail/MailConfig.h"
#include "game/Meta/Mail/MailGrantsState.h"
#include "game/Meta/Mail/MailManager.h"
#include "game/Meta/Mail/MailPoiHelper.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void MailInstaller::InstallMail(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterDefaultStateProvider<MailGrantsState>(builder);
    });
    rows.MetaScene([](engine::ContainerBuilder& builder) {
        // Scoped gives one MailManager per scope, so its users there share the same in-flight
        // claims and parsed texts.
        builder.Register<MailManager>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
        builder.Register<MailPoiHelper>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
    });
}

void MailInstaller::RegisterMailTypes(FeatureTypes& types) {
    types.Record<MailConfig>();
}

}  // namespace game
