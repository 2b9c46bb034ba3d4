#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random/Random.h"

#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Data/Rewards/RewardWrapper.h"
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

    // Epic skins with a level other than 0 and the sum of their levels, then the same for legendary ones.
    struct UnlockedSkins {
        int Epic = 0;
        int EpicLevels = 0;
        int Legendary = 0;
        int LegendaryLevels = 0;
    };
    virtual UnlockedSkins GetSkinsUnlockedCount() const {
        UnlockedSkins counts;
        for (const auto& [id, skin] : Skins) {
            if (!skin.Config || skin.Lvl == 0) continue;
            if (skin.Config->Rarity == RarityType::Epic) {
                ++counts.Epic;
                counts.EpicLevels += skin.Lvl;
            } else if (skin.Config->Rarity == RarityType::Legendary) {
                ++counts.Legendary;
                counts.LegendaryLevels += skin.Lvl;
            }
        }
        return counts;
    }

    // Adds `copyCount` tokens to a skin below its last level and answers true. At its last level the
    // copies are not lost: false, and `compensation` is the duplicate compensation's resource with its
    // count times `copyCount` (none without one). An unknown skin logs "No skin config for id: " + the
    // id and answers false without compensation.
    virtual bool AddSkinCopy(std::string_view skinId, std::string_view source,
                             std::optional<RewardWrapper>& compensation, std::int32_t copyCount);

    std::map<std::string, PetSkinWrapper, std::less<>> Skins;
    std::map<std::string, PetSkinWrapper, std::less<>> DefaultSkins;
    // What one copy of a skin at its last level turns into: its resource, and its count per copy.
    std::optional<RewardWrapper> DupeCompensation;
};

}  // namespace game
