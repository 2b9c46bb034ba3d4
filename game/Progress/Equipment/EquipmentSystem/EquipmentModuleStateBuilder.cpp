#include "game/Progress/Equipment/EquipmentSystem/EquipmentModuleStateBuilder.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Idle/Parts/DefaultEquipmentData.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/GameResources/GameResourcesState.h"

namespace game {

EquipmentModuleStateBuilder::EquipmentModuleStateBuilder(StatesMigrator& migrator,
                                                         StatesSerializer& serializer,
                                                         game::LocalSaveProvider& localSaveProvider,
                                                         engine::Container& resolver)
    : StateProvider(migrator, serializer, localSaveProvider), _resolver(resolver) {}

namespace {

void RebuildStats(const UnStackableGameResourceItem& item, PartsModule& parts) {
    auto* part = dynamic_cast<PartInventoryData*>(item.ItemData.get());
    if (part && part->Stats().empty()) parts.SetLevelStats(*part, part->Lvl());
}

}  // namespace

std::unique_ptr<EquipmentModuleState> EquipmentModuleStateBuilder::GetState() {
    std::unique_ptr<EquipmentModuleState> state = StateProvider::GetState();
    if (auto* parts = _resolver.TryResolve<PartsModule>()) {
        for (auto& [slot, item] : state->equippedItems) {
            if (item) RebuildStats(*item, *parts);
        }
        // The wallet's records of the parts held but not equipped come from its own record, which the
        // wallet reads without the parts catalog; they get theirs here, with the equipped ones'.
        if (auto* wallet = _resolver.TryResolve<GameResourcesState>()) {
            for (const auto& item : wallet->UnStackableResourcesData) {
                if (item) RebuildStats(*item, *parts);
            }
        }
    }
    return state;
}

std::unique_ptr<EquipmentModuleState> EquipmentModuleStateBuilder::MakeDefaultState() {
    auto state = std::make_unique<EquipmentModuleState>();
    auto* definitions = _resolver.TryResolve<IDefinitionsProvider>();
    if (!definitions) return state;
    const auto& defaults = definitions->GetAllOf<DefaultEquipmentData>();
    if (!defaults.empty()) {
        EquipmentModule::FillDefaultEquipment(state->equippedItems, *defaults.front(), _resolver,
                                              _resolver.TryResolve<PartsModule>());
    }
    return state;
}

bool EquipmentModuleStateBuilder::RepairIfUnusable() {
    const auto& slots = State().equippedItems;
    const auto body = slots.find(EquipType::PartBody);
    const IPartInventoryData* part = nullptr;
    if (body != slots.end() && body->second)
        part = dynamic_cast<const IPartInventoryData*>(body->second->ItemData.get());
    float health = 0;
    if (part && part->TryGetStat(ParamType::MaxHealth, health)) return false;
    engine::Log::Warning(
        "The saved equipment has no part with its health in the slot PartBody, which the player needs; "
        "it is put back to the default equipment");
    ResetToDefault();
    return true;
}

}  // namespace game
