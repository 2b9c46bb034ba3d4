/*
 * Files each skin available at the start under its pet's id, so a new player's record is built
 * from the definitions in one pass.
 */
#include "game/Progress/Pets/PetSkinsModuleStateBuilder.h"

#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Progress/Pets/Data/PetSkinConfig.h"

namespace game {

PetSkinsModuleStateBuilder::PetSkinsModuleStateBuilder(StatesMigrator& migrator, StatesSerializer& serializer,
                                                       game::LocalSaveProvider& localSaveProvider,
                                                       IDefinitionsProvider* definitions)
    : StateProvider(migrator, serializer, localSaveProvider), _definitions(definitions) {}

std::unique_ptr<PetSkinsModuleState> PetSkinsModuleStateBuilder::MakeDefaultState(
    IDefinitionsProvider* definitions) {
    auto state = std::make_unique<PetSkinsModuleState>();
    if (definitions) {
        for (const PetSkinConfig* skin : definitions->GetAllOf<PetSkinConfig>()) {
            if (!skin->AvailableOnStart) continue;
            // Indexing creates the pet's collection at its first starting skin, so a pet without
            // one gets no entry, and two starting skins of one pet share a collection.
            state->PetSkinCollection[skin->PetId].SkinsState[skin->Id()] = PetSkinState{0, 1};
        }
    }
    state->SetChanged();
    return state;
}

}  // namespace game
