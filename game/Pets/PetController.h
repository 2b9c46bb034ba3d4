#pragma once

#include <map>
#include <optional>
#include <string>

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

    std::map<std::string, PetInfoWrapper, std::less<>> Pets;
};

}  // namespace game
