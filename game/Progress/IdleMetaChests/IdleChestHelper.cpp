/*
 * Turns a chest kind into a template name and loads it through the resource provider. The
 * constructor copies the simple names and the reveal count from the settings once, while slot
 * widget names are read from the settings on each call, so those must outlive the helper. Without
 * settings the simple templates keep their default names, but the slot widget lookups throw.
 */
#include "game/Progress/IdleMetaChests/IdleChestHelper.h"

#include "engine/core/Exceptions.h"
#include "game/Data/Idle/Chests/ChestModuleConfig.h"
#include "game/Progress/IdleMetaChests/IdleChestsModule.h"

namespace game {

namespace {
void ThrowOutOfRange() {
    throw engine::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. (Parameter 'type')");
}
}  // namespace

IdleChestHelper::IdleChestHelper(IResourceProvider& resources, const ChestModuleConfig* config,
                                 IdleChestsModule* chests)
    : _resources(resources), _config(config), _chests(chests) {
    if (!_config) return;
    for (std::size_t i = 0; i < SimpleChestPrefabs.size(); ++i) {
        SimpleChestPrefabs[i] = _config->SimpleChestPrefab(static_cast<ChestType>(i));
    }
    ChestFullAnimationCount = _config->ChestFullAnimationCount;
}

bool IdleChestHelper::ShouldDisplayContentsSeparately() const {
    // The public counter matters only without a chests module. With a limit of 3, two opened
    // chests give true and three give false.
    const int opened = _chests ? _chests->TotalOpenedChestCount() : TotalOpenedChestCount;
    return opened < ChestFullAnimationCount;
}

const std::string& IdleChestHelper::GetChestPrefab(ChestType type) const {
    // The cast turns a negative kind into a huge index, so one comparison rejects both ends.
    if (static_cast<std::size_t>(type) >= SimpleChestPrefabs.size()) ThrowOutOfRange();
    if (!_config)
        throw engine::InvalidOperationException("The chest widgets' templates need ChestModuleConfig");
    return _config->ChestPrefab(type);
}

std::shared_ptr<engine::SceneObject> IdleChestHelper::LoadChestPrefab(ChestType type) {
    return _resources.Load<engine::SceneObject>(GetChestPrefab(type));
}

std::shared_ptr<engine::SceneObject> IdleChestHelper::GetSimpleChestPrefab(ChestType type) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= SimpleChestPrefabs.size()) ThrowOutOfRange();
    return _resources.Load<engine::SceneObject>(SimpleChestPrefabs[index]);
}

}  // namespace game
