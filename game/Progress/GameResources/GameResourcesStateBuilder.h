#pragma once

#include <memory>

#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/States/StateProvider.h"
#include "game/Progress/GameResources/GameResourcesState.h"

namespace engine {
class Container;
}

namespace game {

class DefaultInventoryData;

// The wallet's provider: a new player starts with the starting inventory (a balance for each stackable
// entry, the copies of each unique one); nothing is published, tracked or marked unseen.
class GameResourcesStateBuilder : public StateProvider<GameResourcesState> {
public:
    using Dependencies = engine::TypeList<StatesMigrator&, StatesSerializer&, game::LocalSaveProvider&,
                                          DefaultInventoryData&, engine::Container&>;

    GameResourcesStateBuilder(StatesMigrator& migrator, StatesSerializer& serializer,
                              game::LocalSaveProvider& localSaveProvider,
                              DefaultInventoryData& defaultInventory, engine::Container& resolver);

protected:
    std::unique_ptr<GameResourcesState> MakeDefaultState() override;

private:
    DefaultInventoryData& _defaultInventory;
    engine::Container& _resolver;
};

}  // namespace game
