/*
 * Asks the equipment state builder to repair its record, and does nothing when the scope is null
 * or has no such builder.
 */
#include "game/Contexts/SceneRecordsCheck.h"

#include "engine/di/Container.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModuleStateBuilder.h"

namespace game {

void SceneRecordsCheck::RepairUnusable(engine::Container* scope) {
    if (!scope) return;
    if (auto* equipment = scope->TryResolve<EquipmentModuleStateBuilder>()) equipment->RepairIfUnusable();
}

}  // namespace game
