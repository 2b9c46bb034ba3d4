#include "game/Progress/Pets/PetSkinsModuleStateBuilder.h"

namespace game {

PetSkinsModuleStateBuilder::PetSkinsModuleStateBuilder(StatesMigrator& migrator, StatesSerializer& serializer,
                                                       game::LocalSaveProvider& localSaveProvider)
    : StateProvider(migrator, serializer, localSaveProvider) {}

std::unique_ptr<PetSkinsModuleState> PetSkinsModuleStateBuilder::MakeDefaultState() {
    auto state = std::make_unique<PetSkinsModuleState>();
    state->SetChanged();
    return state;
}

}  // namespace game
