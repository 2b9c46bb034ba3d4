/*
 * Connects the decor components to the game: the environment controller is registered in the meta
 * scene's container and initialised by a build callback, while the component types are listed
 * separately in the feature's type table.
 */
#include "game/UI/MetaDecor/MetaDecorInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di_scene/ComponentRegistration.h"
#include "game/UI/MetaDecor/LockByCondition.h"
#include "game/UI/MetaDecor/MetaEnvironmentDecorController.h"
#include "game/UI/MetaDecor/MetaPetInfoDecor.h"
#include "game/UI/MetaDecor/MetaPetsOverviewDecor.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void MetaDecorInstaller::InstallMetaDecor(const FeatureRows& rows) {
    rows.MetaScene([](engine::ContainerBuilder& builder) {
        engine::RegisterComponentInHierarchy<MetaEnvironmentDecorController>(builder).AsSelf();
        // Before the meta screen is shown: its first tab asks for the tier decor.
        builder.RegisterBuildCallback([](engine::Container& container) {
            // Resolving works because the controller was registered with the same builder above;
            // Init receives the finished container.
            container.Resolve<MetaEnvironmentDecorController>().Init(container);
        });
    });
}

// Being listed here does not register a component in the container; only the controller gets that,
// in InstallMetaDecor.
void MetaDecorInstaller::RegisterMetaDecorTypes(FeatureTypes& types) {
    types.Component<MetaEnvironmentDecorController>();
    types.Component<LockByCondition>();
    types.Component<MetaPetsOverviewDecor>();
    types.Component<MetaPetInfoDecor>();
}

}  // namespace game
