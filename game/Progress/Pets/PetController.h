#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/di/TypeList.h"
#include "engine/random/Random.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Progress/Pets/PetInfoWrapper.h"

namespace game {

class EquipmentModule;
class IDefinitionsProvider;
class IResourceProvider;

// The owned pets as screens and the battle read them. With an equipment module the equipped pets are
// those of its pet slots; without one, the pets of `Pets` marked as equipped.
class PetController {
public:
    using Dependencies = engine::TypeList<EquipmentModule*, IDefinitionsProvider*, IResourceProvider*>;

    PetController() = default;
    PetController(EquipmentModule* equipment, IDefinitionsProvider* definitions, IResourceProvider* resources)
        : _equipment(equipment), _definitions(definitions), _resources(resources) {}
    virtual ~PetController() = default;

    // The pet's view model, or none.
    virtual std::optional<PetInfoWrapper> GetPetInfoWrapper(const PetConfig& pet,
                                                            bool inRealEquipment) const {
        (void)inRealEquipment;
        Refresh();
        auto found = Pets.find(pet.Id());
        if (found == Pets.end()) return std::nullopt;
        return found->second;
    }

    // The pet of that definition id, or none.
    virtual std::optional<PetInfoWrapper> GetPetData(std::string_view petId) const {
        Refresh();
        auto found = Pets.find(petId);
        if (found == Pets.end()) return std::nullopt;
        return found->second;
    }
    // A uniformly random pet, among the unequipped ones when asked; none when there is none to pick.
    virtual std::optional<PetInfoWrapper> GetRandomPetData(bool onlyUnequipped) const {
        Refresh();
        std::vector<const PetInfoWrapper*> candidates;
        for (const auto& [id, pet] : Pets) {
            if (!onlyUnequipped || !pet.Equipped) candidates.push_back(&pet);
        }
        if (candidates.empty()) return std::nullopt;
        return *candidates[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<std::int32_t>(candidates.size())))];
    }

    // The equipped pets in slot order. `useReal`: the real equipment's slots instead of the shown one's;
    // both are the same here. A slot whose item is no pet definition is left out.
    virtual std::vector<PetInfoWrapper> GetPetsInEquipment(bool useReal) const;

    // The number of pets of level 1 or more and the sum of their levels.
    virtual std::pair<int, int> GetUnlockedPetsCount() const {
        Refresh();
        std::pair<int, int> counts{0, 0};
        for (const auto& [id, pet] : Pets) {
            if (pet.Lvl < 1) continue;
            ++counts.first;
            counts.second += pet.Lvl;
        }
        return counts;
    }

    // Whether some pet's card asks for attention: a pet that can be upgraded.
    virtual bool PetPoiActive() const {
        Refresh();
        for (const auto& [id, pet] : Pets)
            if (pet.CanUpgrade) return true;
        return false;
    }

    // Every pet, by definition id. With definitions and equipment, each pet definition is listed (level
    // 0 until equipped) and the pet slots' pets are marked equipped at their item's level whenever it is
    // read; entries put here by hand are kept as they are.
    mutable std::map<std::string, PetInfoWrapper, std::less<>> Pets;

private:
    void Refresh() const;
    // The pet's battle unit, or null (logged) when its prefab cannot be loaded.
    const engine::SceneObject* LoadTemplate(const PetConfig& config) const;

    EquipmentModule* _equipment = nullptr;
    IDefinitionsProvider* _definitions = nullptr;
    IResourceProvider* _resources = nullptr;
    // The ids Refresh listed from the definitions (the others came by hand).
    mutable std::set<std::string, std::less<>> _listed;
};

}  // namespace game
