#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/TypeList.h"
#include "engine/random/Random.h"
#include "game/Core/App/Meta/Modules/IModule.h"
#include "game/Core/App/Meta/States/LazyState.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Progress/Pets/PetSkinWrapper.h"
#include "game/Progress/Pets/PetSkinsModuleState.h"
#include "game/Utils/Event.h"

namespace game {

// The pet skins: the skins known (`Skins`, by skin id) and, in the saved record, each pet's skins with
// their levels and spare tokens. A wrapper read from the module carries the record's level and tokens;
// those of the wrappers in `Skins` are not read. Main thread only.
class PetSkinsModule : public IModule {
public:
    using Interfaces = engine::TypeList<IModule>;
    using Dependencies = engine::TypeList<LazyState<PetSkinsModuleState>&>;

    // Over a record of its own that nothing saves (screens' tests).
    PetSkinsModule();
    // Over the saved record, read on first use; logs "Create module: game::PetSkinsModule".
    explicit PetSkinsModule(LazyState<PetSkinsModuleState>& state);
    PetSkinsModule(const PetSkinsModule&) = delete;
    PetSkinsModule& operator=(const PetSkinsModule&) = delete;

    PetSkinsModuleState& State() override { return _state ? _state->Value() : *_ownState; }

    // Raised after tokens are added.
    Event<> OnStateChanged;

    // The known skin with its level and tokens; none for an unknown id.
    virtual std::optional<PetSkinWrapper> GetSkinWrapper(std::string_view skinId) const {
        auto found = Skins.find(skinId);
        if (found == Skins.end()) return std::nullopt;
        return WithRecord(found->first, found->second);
    }
    // The record of a pet's skin; false when the pet or the skin has none.
    bool TryGetPetSkinState(std::string_view petId, std::string_view skinId, PetSkinState& state) const;
    virtual PetSkinWrapper GetDefaultSkin(const PetConfig& pet) const {
        auto found = DefaultSkins.find(pet.Id());
        if (found == DefaultSkins.end()) return PetSkinWrapper{};
        // Its level and tokens are the record's, under the id it has among the known skins.
        for (const auto& [id, known] : Skins) {
            if (known.Config && known.Config == found->second.Config) return WithRecord(id, found->second);
        }
        return found->second;
    }

    // Gives a pet without a skin record its default skin, worn, at level 1; false when it has a record
    // already or no default skin is known.
    bool TryCreateDefaultStateForPet(const PetConfig& pet);
    // The skin the pet wears; its default skin when it wears none that is known.
    virtual PetSkinWrapper GetSelectedSkin(const PetConfig& pet) const;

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
        for (const auto& [id, known] : Skins) {
            const PetSkinWrapper skin = WithRecord(id, known);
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

    // Adds `copyCount` tokens to a skin below its last level (its record made when missing), marks the
    // record changed, raises OnStateChanged and answers true. At its last level the copies are not lost:
    // false, and `compensation` is the duplicate compensation's resource with its count times
    // `copyCount` (none without one). An unknown skin logs "No skin config for id: " + the id and answers
    // false without compensation.
    virtual bool AddSkinCopy(std::string_view skinId, std::string_view source,
                             std::optional<RewardWrapper>& compensation, std::int32_t copyCount);

    // Whether some skin can be raised a level now. Skins carry no level prices yet, so none can.
    virtual bool CanUpgradeAnySkin() const { return false; }

    // The known skins by id: their configuration and pictures.
    std::map<std::string, PetSkinWrapper, std::less<>> Skins;
    std::map<std::string, PetSkinWrapper, std::less<>> DefaultSkins;
    // What one copy of a skin at its last level turns into: its resource, and its count per copy.
    std::optional<RewardWrapper> DupeCompensation;

private:
    // The known skin with the level and tokens of its record (0 without one).
    PetSkinWrapper WithRecord(std::string_view skinId, PetSkinWrapper skin) const;

    std::unique_ptr<PetSkinsModuleState> _ownState;
    LazyState<PetSkinsModuleState>* _state = nullptr;
};

}  // namespace game
