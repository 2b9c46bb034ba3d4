#include "game/Utils/UtilsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

void RegisterUtilsComponents() {
    engine::RegisterComponent<ObjectPool>();
}

}  // namespace game
