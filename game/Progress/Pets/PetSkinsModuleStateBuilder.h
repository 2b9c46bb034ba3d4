#pragma once

#include <memory>

#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/States/StateProvider.h"
#include "game/Progress/Pets/PetSkinsModuleState.h"

namespace game {

class IDefinitionsProvider;

// The pet skins' provider: a new player's record holds one token of every skin available from the
// start, each under its pet's collection, and is marked changed, so the next save writes it. The pets'
// default skins are given by the pet roster at start-up.
class PetSkinsModuleStateBuilder : public StateProvider<PetSkinsModuleState> {
public:
    using Dependencies =
        engine::TypeList<StatesMigrator&, StatesSerializer&, game::LocalSaveProvider&, IDefinitionsProvider*>;

    PetSkinsModuleStateBuilder(StatesMigrator& migrator, StatesSerializer& serializer,
                               game::LocalSaveProvider& localSaveProvider,
                               IDefinitionsProvider* definitions = nullptr);

    // The record of a new player over these definitions (none: an empty record).
    static std::unique_ptr<PetSkinsModuleState> MakeDefaultState(IDefinitionsProvider* definitions);

protected:
    std::unique_ptr<PetSkinsModuleState> MakeDefaultState() override {
        return MakeDefaultState(_definitions);
    }

private:
    IDefinitionsProvider* _definitions = nullptr;
};

}  // namespace game
