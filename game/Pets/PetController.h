#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random/Random.h"

#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Pets/PetInfoWrapper.h"

namespace game {

// The owned pets as screens read them.
class PetController {
public:
    virtual ~PetController() = default;
    // The pet's view model, or none.
    virtual std::optional<PetInfoWrapper> GetPetInfoWrapper(const PetConfig& pet,
                                                            bool inRealEquipment) const {
        (void)inRealEquipment;
        auto found = Pets.find(pet.Id());
        if (found == Pets.end()) return std::nullopt;
        return found->second;
    }

    // The pet of that definition id, or none.
    virtual std::optional<PetInfoWrapper> GetPetData(std::string_view petId) const {
        auto found = Pets.find(petId);
        if (found == Pets.end()) return std::nullopt;
        return found->second;
    }
    // A uniformly random pet, among the unequipped ones when asked; none when there is none to pick.
    virtual std::optional<PetInfoWrapper> GetRandomPetData(bool onlyUnequipped) const {
        std::vector<const PetInfoWrapper*> candidates;
        for (const auto& [id, pet] : Pets) {
            if (!onlyUnequipped || !pet.Equipped) candidates.push_back(&pet);
        }
        if (candidates.empty()) return std::nullopt;
        return *candidates[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<std::int32_t>(candidates.size())))];
    }

    std::map<std::string, PetInfoWrapper, std::less<>> Pets;
};

}  // namespace game
