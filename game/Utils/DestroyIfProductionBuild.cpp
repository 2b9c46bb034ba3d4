#include "game/Utils/DestroyIfProductionBuild.h"

#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"

namespace game {

void DestroyIfProductionBuild::Awake() {
    engine::Platform* platform = engine::Platform::TryCurrent();
    const bool development = platform ? platform->GetApplication().IsDevelopmentBuild() : false;
    if (!engine::Application::IsEditor() && !development) engine::Destroy(GetObject());
}

}  // namespace game
