/*
 * Supplies the equipment state, completing what the base provider returns and building the default
 * for when there is no state to start from. Other modules are looked up in the container at the
 * time of each call and may be absent, in which case the step that needs them is skipped.
 */
#include "game/Meta/EquipmentSystem/EquipmentModuleStateBuilder.h"

#include "engine/di/Container.h"
#include "game/Core/Definitions/IDefinitionsProvider.h"
#include "game/Data/Idle/Parts/DefaultEquipmentData.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Meta/EquipmentSystem/EquipmentModule.h"
#include "game/Meta/Parts/PartsModule.h"

namespace game {

EquipmentModuleStateBuilder::EquipmentModuleStateBuilder(StatesMigrator& migrator,
                                                         StatesSerializer& serializer,
                                                         game::LocalSaveProvider& localSaveProvider,
                                                         engine::Container& resolver)
    : StateProvider(migrator, serializer, localSaveProvider), _resolver(resolver) {}

std::unique_ptr<EquipmentModuleState> EquipmentModuleStateBuilder::GetState() {
    std::unique_ptr<EquipmentModuleState> state = StateProvider::GetState();
    if (auto* parts = _resolver.TryResolve<PartsModule>()) {
        for (auto& [slot, item] : state->equippedItems) {
            // An empty slot, or an item whose data is not a part, yields null here and is passed
            // over.
            auto* part = item ? dynamic_cast<PartInventoryData*>(item->ItemData.get()) : nullptr;
            // Only parts without stats are filled in, from their own level; stats already present
            // are kept.
            if (part && part->Stats().empty()) parts->SetLevelStats(*part, part->Lvl());
        }
    }
    return state;
}

std::unique_ptr<EquipmentModuleState> EquipmentModuleStateBuilder::MakeDefaultState() {
    auto state = std::make_unique<EquipmentModuleState>();
    auto* definitions = _resolver.TryResolve<IDefinitionsProvider>();
    // With no definitions, or no default set among them, the state keeps its slots as constructed.
    if (!definitions) return state;
    const auto& defaults = definitions->GetAllOf<DefaultEquipmentData>();
    if (!defaults.empty()) {
        // Only the first default set is used. The parts module is passed as a pointer, which is
        // null when none is registered.
        EquipmentModule::FillDefaultEquipment(state->equippedItems, *defaults.front(), _resolver,
                                              _resolver.TryResolve<PartsModule>());
    }
    return state;
}

}  // namespace game
