/*
 * Tells the dependency container and the type registry about the loading-screen feature. The two
 * static methods keep no state: one passes registration callbacks to the feature rows, split by
 * the container that should hold each service, and the other lists the types handled as scene
 * components or data records.
 */
#include "game/UI/Framework/SceneLoading/SceneLoadingUiInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/UI/Framework/SceneLoading/DownloadableContentHelper.h"
#include "game/UI/Framework/SceneLoading/DownloadableContentWindow.h"
#include "game/UI/Framework/SceneLoading/LoaderAnimationConfig.h"
#include "game/UI/Framework/SceneLoading/LoadingPhrasesConfig.h"
#include "game/UI/Framework/SceneLoading/LoadingPhrasesProvider.h"
#include "game/UI/Framework/SceneLoading/PhrasesProvider.h"
#include "game/UI/Framework/SceneLoading/SceneLoaderScreen.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void SceneLoadingUiInstaller::InstallSceneLoadingUi(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        // One instance serves the whole container, while PhrasesProvider below is transient, so
        // two resolves give two separate objects and state kept in one is not seen by the other.
        builder.Register<LoadingPhrasesProvider>(engine::Lifespan::Singleton).AsSelf();
        builder.Register<PhrasesProvider>(engine::Lifespan::Transient).AsSelf();
    });
    // A level whose content is not on the device yet asks to download it first.
    rows.MetaScene([](engine::ContainerBuilder& builder) {
        builder.Register<DownloadableContentHelper>(engine::Lifespan::Scoped).AsSelf();
    });
}

void SceneLoadingUiInstaller::RegisterSceneLoadingUiTypes(FeatureTypes& types) {
    types.Component<SceneLoaderScreen>();
    types.Component<DownloadableContentWindow>();
    types.Record<LoaderAnimationConfig>();
    types.Record<LoadingPhrasesConfig>();
}

}  // namespace game
