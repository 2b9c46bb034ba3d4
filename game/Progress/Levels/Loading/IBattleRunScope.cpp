#include "game/Progress/Levels/Loading/IBattleRunScope.h"

#include "engine/scene/Component.h"
#include "engine/scene/SceneSystem.h"

namespace game {

bool IBattleRunScope::DisposeAlive(engine::SceneSystem& scenes) {
    auto* scope = scenes.FindFirstObjectOfType<IBattleRunScope>(true);
    if (scope == nullptr) return false;
    // The marker is always a component: the run scope derives from the container scope.
    auto* component = dynamic_cast<engine::Component*>(scope);
    if (component == nullptr) return false;
    scenes.DestroyImmediate(component->GetObject());
    return true;
}

}  // namespace game
