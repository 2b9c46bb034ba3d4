#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random/Random.h"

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

    // The skin of that id, or null.
    virtual const PetSkinConfig* GetSkinConfig(std::string_view skinId) const {
        auto found = Skins.find(skinId);
        return found != Skins.end() ? found->second.Config : nullptr;
    }
    // A uniformly random skin of that pet; null when it has none.
    virtual const PetSkinConfig* GetRandomSkinConfig(std::string_view petId) const {
        std::vector<const PetSkinConfig*> candidates;
        for (const auto& [id, skin] : Skins) {
            if (skin.Config && skin.Config->PetId == petId) candidates.push_back(skin.Config);
        }
        if (candidates.empty()) return nullptr;
        return candidates[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<std::int32_t>(candidates.size())))];
    }

    std::map<std::string, PetSkinWrapper, std::less<>> Skins;
    std::map<std::string, PetSkinWrapper, std::less<>> DefaultSkins;
};

}  // namespace game
