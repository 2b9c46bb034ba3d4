#pragma once

#include <optional>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Core/VantorServerShared/Services/ItemData.h"
#include "game/Data/GameResources/ResourceData.h"

namespace game {

class IDefinitionsProvider;
class PartsModule;
class PartsUpgradeModule;

// Turns the reward items of mail and promo codes into reward entries: a parts group becomes a new part
// (its grade read as MailResourceParams), any other resource an entry of its count. Parts come first,
// then the plain resources, each in the items' order; unknown ids are logged and left out, single
// parts, weapons and scaled resources silently.
class ServerRewardsHelper {
public:
    using Interfaces = engine::TypeList<>;
    using Dependencies = engine::TypeList<IDefinitionsProvider&, PartsModule&, PartsUpgradeModule&>;

    ServerRewardsHelper(IDefinitionsProvider& definitionsProvider, PartsModule& partsModule,
                        PartsUpgradeModule& upgradeModule)
        : _definitionsProvider(definitionsProvider),
          _partsModule(partsModule),
          _upgradeModule(upgradeModule) {}

    std::vector<ResourceData> ConvertRewards(const std::optional<std::vector<ItemData>>& items);

private:
    IDefinitionsProvider& _definitionsProvider;
    PartsModule& _partsModule;
    PartsUpgradeModule& _upgradeModule;
};

}  // namespace game
