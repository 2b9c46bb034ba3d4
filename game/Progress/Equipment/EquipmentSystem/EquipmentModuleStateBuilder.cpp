/*
 * Builds the equipment record a new player starts with and checks that a loaded record still has a
 * usable body. The default comes from the first default set in the definitions, filled by
 * EquipmentModule; the check looks only at the slot PartBody.
 */
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModuleStateBuilder.h"

#include "engine/core/Log.h"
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
    // Without definitions the result is an empty record, not null, and the same holds when they
    // have no default set.
    if (!definitions) return state;
    const auto& defaults = definitions->GetAllOf<DefaultEquipmentData>();
    if (!defaults.empty())
        EquipmentModule::FillDefaultEquipment(state->equippedItems, *defaults.front(), _resolver);
    return state;
}

bool EquipmentModuleStateBuilder::RepairIfUnusable() {
    const auto& slots = State().equippedItems;
    const auto body = slots.find(EquipType::PartBody);
    const IPartInventoryData* part = nullptr;
    if (body != slots.end() && body->second)
        part = dynamic_cast<const IPartInventoryData*>(body->second->ItemData.get());
    // Only the presence of MaxHealth counts, not its value: a stat of 0 still passes. The part is
    // null for an absent slot, an emptied one or an item of another kind, and each leads to the
    // reset.
    float health = 0;
    if (part && part->TryGetStat(ParamType::MaxHealth, health)) return false;
    engine::Log::Warning(
        "The saved equipment has no part with its health in the slot PartBody, which the player needs; "
        "it is put back to the default equipment");
    ResetToDefault();
    return true;
}

}  // namespace game
