/*
 * Sets up the scope in which LoadSavedSceneStarter runs as the entry point and receives the
 * SceneLoaderScreen found in the scene's hierarchy. The progress resetter and the console cheats
 * are registered beside it, under their interfaces too.
 */
#include "game/Contexts/StartSceneContext.h"

#include "engine/di_scene/ComponentRegistration.h"
#include "game/Cheats/EntryPointLunarConsoleCheats.h"
#include "game/Contexts/Starters/LoadSavedSceneStarter.h"
#include "game/Contexts/Starters/ProgressResetter.h"
#include "game/UI/Framework/SceneLoading/SceneLoaderScreen.h"

namespace game {

void StartSceneContext::Configure(engine::ContainerBuilder& builder) {
    builder.Register<ProgressResetter>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    builder.RegisterEntryPoint<LoadSavedSceneStarter>();
    builder.Register<EntryPointLunarConsoleCheats>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
    engine::RegisterComponentInHierarchy<SceneLoaderScreen>(builder).AsSelf();
}

}  // namespace game
