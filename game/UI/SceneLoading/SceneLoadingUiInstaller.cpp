#include "game/UI/SceneLoading/SceneLoadingUiInstaller.h"

#include "game/Core/Definitions/DefinitionTypeOf.h"
#include "game/UI/SceneLoading/DownloadableContentWindow.h"
#include "game/UI/SceneLoading/LoaderAnimationConfig.h"
#include "game/UI/SceneLoading/LoadingPhrasesConfig.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void SceneLoadingUiInstaller::RegisterSceneLoadingUiTypes(FeatureTypes& types) {
    types.Component<DownloadableContentWindow>();
    types.Record<LoaderAnimationConfig>();
    types.Record<LoadingPhrasesConfig>();
}

}  // namespace game
