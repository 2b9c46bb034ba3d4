#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Pets/PetSkinWrapper.h"

namespace game {

// The pet skins as screens read them.
class PetSkinsModule {
public:
    virtual ~PetSkinsModule() = default;
    virtual std::optional<PetSkinWrapper> GetSkinWrapper(std::string_view skinId) const {
        auto found = Skins.find(skinId);
        if (found == Skins.end()) return std::nullopt;
        return found->second;
    }
    virtual PetSkinWrapper GetDefaultSkin(const PetConfig& pet) const {
        auto found = DefaultSkins.find(pet.Id());
        return found != DefaultSkins.end() ? found->second : PetSkinWrapper{};
    }

    std::map<std::string, PetSkinWrapper, std::less<>> Skins;
    std::map<std::string, PetSkinWrapper, std::less<>> DefaultSkins;
};

}  // namespace game
