#include "game/Progress/Equipment/EquipmentSystem/EquipmentModuleStateBuilder.h"

#include "engine/di/Container.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Idle/Parts/DefaultEquipmentData.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"

namespace game {

EquipmentModuleStateBuilder::EquipmentModuleStateBuilder(StatesMigrator& migrator,
                                                         StatesSerializer& serializer,
                                                         game::LocalSaveProvider& localSaveProvider,
                                                         engine::Container& resolver)
    : StateProvider(migrator, serializer, localSaveProvider), _resolver(resolver) {}

std::unique_ptr<EquipmentModuleState> EquipmentModuleStateBuilder::MakeDefaultState() {
    auto state = std::make_unique<EquipmentModuleState>();
    auto* definitions = _resolver.TryResolve<IDefinitionsProvider>();
    if (!definitions) return state;
    const auto& defaults = definitions->GetAllOf<DefaultEquipmentData>();
    if (!defaults.empty()) EquipmentModule::FillDefaultEquipment(state->equippedItems, *defaults.front(), _resolver);
    return state;
}

}  // namespace game
