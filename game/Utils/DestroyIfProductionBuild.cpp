#include "game/Utils/DestroyIfProductionBuild.h"

#include "engine/platform/Application.h"
#include "engine/scene/SceneObject.h"

namespace game {

void DestroyIfProductionBuild::Inject(engine::Application& application) {
    Decide(application.IsDevelopmentBuild());
}

void DestroyIfProductionBuild::Start() {
    // Injection comes before the start when it comes at all (a scope injects at its build, a copy
    // before it runs).
    if (!_decided) Decide(false);
}

void DestroyIfProductionBuild::Decide(bool developmentBuild) {
    if (_decided) return;
    _decided = true;
    if (!engine::Application::IsEditor() && !developmentBuild) engine::Destroy(GetObject());
}

}  // namespace game
