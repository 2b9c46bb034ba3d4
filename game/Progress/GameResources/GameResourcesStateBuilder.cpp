/*
 * Builds the wallet state of a new player from the configured starting inventory, sorting each
 * entry into copies or a balance by whether its definition is an IUnStackableItem.
 */
#include "game/Progress/GameResources/GameResourcesStateBuilder.h"

#include "engine/core/Guid.h"
#include "game/Data/GameResources/DefaultInventoryData.h"
#include "game/Data/GameResources/IUnStackableItem.h"

namespace game {

GameResourcesStateBuilder::GameResourcesStateBuilder(StatesMigrator& migrator, StatesSerializer& serializer,
                                                     game::LocalSaveProvider& localSaveProvider,
                                                     DefaultInventoryData& defaultInventory,
                                                     engine::Container& resolver)
    : StateProvider(migrator, serializer, localSaveProvider),
      _defaultInventory(defaultInventory),
      _resolver(resolver) {}

std::unique_ptr<GameResourcesState> GameResourcesStateBuilder::MakeDefaultState() {
    auto state = std::make_unique<GameResourcesState>();
    for (const DefaultInventoryResource& entry : _defaultInventory.defaultInventoryResources) {
        // Each entry must have its resource set, as the pointer is dereferenced unchecked.
        const GameResourceBase& resource = *entry.res;
        if (const auto* unique = dynamic_cast<const IUnStackableItem*>(&resource)) {
            for (std::int32_t i = 0; i < entry.count; ++i) {
                // Every copy gets a fresh Guid, so equal items can still be found and removed one
                // by one.
                state->UnStackableResourcesData.push_back(std::make_shared<UnStackableGameResourceItem>(
                    engine::Guid::NewGuid(), unique->ToUnStackableInventoryData(entry.grade, _resolver)));
            }
        } else {
            // Adding instead of assigning lets a resource be listed twice: entries of 50 and 25
            // give 75.
            state->ResourcesData[resource.Id()] += entry.count;
        }
    }
    return state;
}

}  // namespace game
