/*
 * Builds the list of equipped pets in slot order. With equipment and definitions at hand, each pet
 * is assembled afresh from the item in its slot; without either of them, the entries of Pets
 * marked as equipped are copied instead.
 */
#include "game/Pets/PetController.h"

#include "engine/core/Log.h"
#include "game/Core/Definitions/IDefinitionsProvider.h"
#include "game/Core/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Data/Idle/Pets/PetInventoryData.h"
#include "game/Meta/EquipmentSystem/EquipmentModule.h"

namespace game {

namespace {

// The order here is the order of the result.
constexpr EquipType PetSlots[] = {EquipType::Pet, EquipType::Pet2, EquipType::Pet3};

}  // namespace

std::vector<PetInfoWrapper> PetController::GetPetsInEquipment(bool useReal) const {
    (void)useReal;
    std::vector<PetInfoWrapper> equipped;
    if (!_equipment || !_definitions) {
        for (const auto& [id, pet] : Pets) {
            if (pet.Equipped) equipped.push_back(pet);
        }
        // Pets is ordered by id, so the sort is needed to get slot order; pets sharing a slot stay
        // in id order.
        std::stable_sort(equipped.begin(), equipped.end(),
                         [](const PetInfoWrapper& a, const PetInfoWrapper& b) {
                             return static_cast<int>(a.EquipSlot) < static_cast<int>(b.EquipSlot);
                         });
        return equipped;
    }
    for (EquipType slot : PetSlots) {
        const auto found = _equipment->Data().find(slot);
        // An empty slot is skipped without a placeholder, so an index in the result is not a slot
        // number; EquipSlot tells the slot.
        if (found == _equipment->Data().end() || !found->second || !found->second->ItemData) continue;
        const IInventoryData& item = *found->second->ItemData;
        PetConfig* config = nullptr;
        if (!_definitions->TryGet<PetConfig>(item.DefId(), config)) continue;
        PetInfoWrapper pet;
        pet.Config = config;
        // With an item of level 0, max(1, 0) gives 1; an item of level 7 stays at 7.
        pet.Equipped = true;
        // An equipped pet is unlocked: a copy that was never raised fights at level 1.
        pet.Lvl = std::max(1, static_cast<int>(item.Lvl()));
        pet.MaxLvl = static_cast<int>(config->characteristics.LevelProgression.size());
        pet.EquipSlot = slot;
        if (_resources && !config->Prefab.ObjectName().empty()) {
            // A prefab that fails to load costs the pet only its Template: the error is logged and
            // the pet still joins the list.
            try {
                pet.Template = config->Prefab.Load(*_resources).get();
            } catch (const std::exception& e) {
                engine::Log::Error("Pet " + config->Id() + ": its prefab " + config->Prefab.ObjectName() +
                                   " could not be loaded: " + e.what());
            }
        }
        equipped.push_back(std::move(pet));
    }
    return equipped;
}

}  // namespace game
