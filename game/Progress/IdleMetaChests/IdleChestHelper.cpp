#include "game/Progress/IdleMetaChests/IdleChestHelper.h"

#include "engine/core/Exceptions.h"

namespace game {

std::shared_ptr<engine::SceneObject> IdleChestHelper::GetSimpleChestPrefab(ChestType type) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= SimpleChestPrefabs.size()) {
        throw engine::ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. (Parameter 'type')");
    }
    return _resources.Load<engine::SceneObject>(SimpleChestPrefabs[index]);
}

}  // namespace game
