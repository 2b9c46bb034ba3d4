#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/di/TypeList.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"

namespace game {

class ChestModuleConfig;
class IdleChestsModule;

// The chest templates of the meta scene and whether a chest's contents are still shown one by one.
class IdleChestHelper {
public:
    using Dependencies = engine::TypeList<IResourceProvider&, const ChestModuleConfig*, IdleChestsModule*>;

    // With the chest module's settings, the templates' names and the reveal count are theirs, and the
    // opened total is the queue's.
    explicit IdleChestHelper(IResourceProvider& resources, const ChestModuleConfig* config = nullptr,
                             IdleChestsModule* chests = nullptr);
    virtual ~IdleChestHelper() = default;

    // The plain object template of a chest kind. Throws ArgumentOutOfRangeException naming "type" for
    // a value outside the six kinds.
    std::shared_ptr<engine::SceneObject> GetSimpleChestPrefab(ChestType type);
    // While the player has opened fewer chests than the full animations configured.
    virtual bool ShouldDisplayContentsSeparately() const;
    // The slot widget template's name of a chest kind; throws as GetSimpleChestPrefab does.
    const std::string& GetChestPrefab(ChestType type) const;
    // The slot widget template of a chest kind, loaded; null when the template is missing.
    std::shared_ptr<engine::SceneObject> LoadChestPrefab(ChestType type);

    int TotalOpenedChestCount = 0;
    int ChestFullAnimationCount = 3;
    // The simple templates' names, by kind.
    std::array<std::string, 6> SimpleChestPrefabs{"CommonChestPrefabSimple",   "SuperChestPrefabSimple",
                                                  "MegaChestPrefabSimple",     "CommonExpChestPrefabSimple",
                                                  "SuperExpChestPrefabSimple", "MegaExpChestPrefabSimple"};

private:
    IResourceProvider& _resources;
    const ChestModuleConfig* _config;
    IdleChestsModule* _chests;
};

}  // namespace game
