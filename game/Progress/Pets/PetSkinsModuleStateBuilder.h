#pragma once

#include <memory>

#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/States/StateProvider.h"
#include "game/Progress/Pets/PetSkinsModuleState.h"

namespace game {

// The pet skins' provider: a new player's record holds no skin yet and is marked changed, so the next
// save writes it. The skins a new player holds from the start come with the skins' definitions.
class PetSkinsModuleStateBuilder : public StateProvider<PetSkinsModuleState> {
public:
    using Dependencies = engine::TypeList<StatesMigrator&, StatesSerializer&, game::LocalSaveProvider&>;

    PetSkinsModuleStateBuilder(StatesMigrator& migrator, StatesSerializer& serializer,
                               game::LocalSaveProvider& localSaveProvider);

protected:
    std::unique_ptr<PetSkinsModuleState> MakeDefaultState() override;
};

}  // namespace game
