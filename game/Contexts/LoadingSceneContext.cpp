/*
 * Registers the SceneLoaderScreen found in the scene's hierarchy and makes LoadingSceneStarter the
 * entry point of the same scope, whose container can supply the screen.
 */
#include "game/Contexts/LoadingSceneContext.h"

#include "engine/di_scene/ComponentRegistration.h"
#include "game/Contexts/Starters/LoadingSceneStarter.h"
#include "game/UI/Framework/SceneLoading/SceneLoaderScreen.h"

namespace game {

void LoadingSceneContext::Configure(engine::ContainerBuilder& builder) {
    engine::RegisterComponentInHierarchy<SceneLoaderScreen>(builder).AsSelf();
    builder.RegisterEntryPoint<LoadingSceneStarter>();
}

}  // namespace game
