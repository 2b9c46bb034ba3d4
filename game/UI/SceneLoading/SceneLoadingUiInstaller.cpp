/*
 * Adds the loading screens to the game in two separate steps: phrase services go into the root
 * container, and component and record types go into the feature types. The two steps share no
 * state.
 */
#include "game/UI/SceneLoading/SceneLoadingUiInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/Definitions/DefinitionTypeOf.h"
#include "game/UI/SceneLoading/DownloadableContentWindow.h"
#include "game/UI/SceneLoading/LoaderAnimationConfig.h"
#include "game/UI/SceneLoading/LoadingPhrasesConfig.h"
#include "game/UI/SceneLoading/LoadingPhrasesProvider.h"
#include "game/UI/SceneLoading/PhrasesProvider.h"
#include "game/UI/SceneLoading/SceneLoaderScreen.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void SceneLoadingUiInstaller::InstallSceneLoadingUi(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        builder.Register<LoadingPhrasesProvider>(engine::Lifespan::Singleton).AsSelf();
        // Transient, so each resolve gets its own instance and state held in one isn't seen by
        // another user; the singleton above is shared by all who resolve it.
        builder.Register<PhrasesProvider>(engine::Lifespan::Transient).AsSelf();
    });
}

void SceneLoadingUiInstaller::RegisterSceneLoadingUiTypes(FeatureTypes& types) {
    types.Component<SceneLoaderScreen>();
    types.Component<DownloadableContentWindow>();
    types.Record<LoaderAnimationConfig>();
    types.Record<LoadingPhrasesConfig>();
}

}  // namespace game
