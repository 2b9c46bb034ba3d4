#include "game/Progress/Pets/PetController.h"

#include "engine/core/Log.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Data/Idle/Pets/PetInventoryData.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"

namespace game {

namespace {

constexpr EquipType PetSlots[] = {EquipType::Pet, EquipType::Pet2, EquipType::Pet3};

}  // namespace

std::vector<PetInfoWrapper> PetController::GetPetsInEquipment(bool useReal) const {
    (void)useReal;
    std::vector<PetInfoWrapper> equipped;
    if (!_equipment || !_definitions) {
        for (const auto& [id, pet] : Pets) {
            if (pet.Equipped) equipped.push_back(pet);
        }
        std::stable_sort(equipped.begin(), equipped.end(),
                         [](const PetInfoWrapper& a, const PetInfoWrapper& b) {
                             return static_cast<int>(a.EquipSlot) < static_cast<int>(b.EquipSlot);
                         });
        return equipped;
    }
    for (EquipType slot : PetSlots) {
        const auto found = _equipment->Data().find(slot);
        if (found == _equipment->Data().end() || !found->second || !found->second->ItemData) continue;
        const IInventoryData& item = *found->second->ItemData;
        PetConfig* config = nullptr;
        if (!_definitions->TryGet<PetConfig>(item.DefId(), config)) continue;
        PetInfoWrapper pet;
        pet.Config = config;
        pet.Equipped = true;
        // An equipped pet is unlocked: a copy that was never raised fights at level 1.
        pet.Lvl = std::max(1, static_cast<int>(item.Lvl()));
        pet.MaxLvl = static_cast<int>(config->characteristics.LevelProgression.size());
        pet.EquipSlot = slot;
        pet.Template = LoadTemplate(*config);
        equipped.push_back(std::move(pet));
    }
    return equipped;
}

const engine::SceneObject* PetController::LoadTemplate(const PetConfig& config) const {
    if (!_resources || config.Prefab.ObjectName().empty()) return nullptr;
    try {
        return config.Prefab.Load(*_resources).get();
    } catch (const std::exception& e) {
        engine::Log::Error("Pet " + config.Id() + ": its prefab " + config.Prefab.ObjectName() +
                           " could not be loaded: " + e.what());
        return nullptr;
    }
}

void PetController::Refresh() const {
    if (!_equipment || !_definitions) return;
    for (PetConfig* config : _definitions->GetAllOf<PetConfig>()) {
        if (Pets.contains(config->Id()) && !_listed.contains(config->Id())) continue;
        auto [entry, added] = Pets.try_emplace(config->Id());
        PetInfoWrapper& pet = entry->second;
        if (added) {
            _listed.insert(config->Id());
            pet.Config = config;
            pet.MaxLvl = static_cast<int>(config->characteristics.LevelProgression.size());
            pet.Template = LoadTemplate(*config);
        }
        pet.Equipped = false;
        pet.EquipSlot = EquipType::None;
        pet.Lvl = 0;
    }
    for (PetInfoWrapper& equipped : GetPetsInEquipment(true)) {
        if (!_listed.contains(equipped.Config->Id())) continue;
        PetInfoWrapper& pet = Pets[equipped.Config->Id()];
        pet.Equipped = true;
        pet.EquipSlot = equipped.EquipSlot;
        pet.Lvl = equipped.Lvl;
    }
}

}  // namespace game
