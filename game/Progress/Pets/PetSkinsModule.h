#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/random/Random.h"
#include "game/Core/App/Meta/Modules/IModule.h"
#include "game/Core/App/Meta/States/LazyState.h"
#include "game/Data/Booster/BoosterEffectEvents.h"
#include "game/Data/Booster/EffectsProviders/IAllyEffectsProvider.h"
#include "game/Data/Booster/EffectsProviders/IEnemyEffectsProvider.h"
#include "game/Data/Booster/EffectsProviders/IPlayerEffectsProvider.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentEvents.h"
#include "game/Progress/Pets/Data/PetSkinEffect.h"
#include "game/Progress/Pets/PetSkinWrapper.h"
#include "game/Progress/Pets/PetSkinsModuleState.h"
#include "game/Progress/StatChange/FeatureChangeEvent.h"
#include "game/Progress/StatChange/StatChangeEvents.h"
#include "game/Utils/Event.h"

namespace game {

class EquipmentModule;
class IDefinitionsProvider;
class PetsSkinsGlobalConfig;

// The services the skins' module works with; any may be missing (a screen's test), and what needs it
// then does nothing.
struct PetSkinsModuleServices {
    IDefinitionsProvider* Definitions = nullptr;
    EquipmentModule* Equipment = nullptr;
    engine::IPublisher<ApplyBoosterEffectEvent>* ApplyEffect = nullptr;
    engine::IPublisher<RemoveBoosterEffectEvent>* RemoveEffect = nullptr;
    engine::IPublisher<BeforeStatChanged>* BeforeStat = nullptr;
    engine::IPublisher<AfterStatChanged>* AfterStat = nullptr;
    engine::IPublisher<FeatureChangeEvent>* FeatureChanged = nullptr;
    engine::ISubscriber<EquipmentChanged>* EquipmentChanges = nullptr;
};

// The pet skins: the skins known (`Skins`, by skin id, built from the skin definitions) and, in the
// saved record, each pet's skins with their levels and spare tokens and the skin it wears. A wrapper
// read from the module carries the record's level and tokens; those of the wrappers in `Skins` are not
// read. The worn skins' steps feed the player and the enemies, a worn legendary skin and the pet's
// collection bonuses its unit, and a global bonus grows with the unlocked skins. Main thread only.
class PetSkinsModule : public IModule,
                       public IPlayerEffectsProvider,
                       public IAllyEffectsProvider,
                       public IEnemyEffectsProvider {
public:
    using Interfaces =
        engine::TypeList<IModule, IPlayerEffectsProvider, IAllyEffectsProvider, IEnemyEffectsProvider>;
    using Dependencies =
        engine::TypeList<LazyState<PetSkinsModuleState>&, IDefinitionsProvider*, EquipmentModule*,
                         engine::IPublisher<ApplyBoosterEffectEvent>*,
                         engine::IPublisher<RemoveBoosterEffectEvent>*,
                         engine::IPublisher<BeforeStatChanged>*, engine::IPublisher<AfterStatChanged>*,
                         engine::IPublisher<FeatureChangeEvent>*, engine::ISubscriber<EquipmentChanged>*>;

    // Over a record of its own that nothing saves, with no skin known (screens' tests).
    PetSkinsModule();
    // Over a record of its own, with the skins of the definitions (tests of the rules).
    explicit PetSkinsModule(const PetSkinsModuleServices& services);
    // Over the saved record, read on first use; logs "Create module: game::PetSkinsModule". Throws what
    // reading the skin definitions throws.
    PetSkinsModule(LazyState<PetSkinsModuleState>& state, IDefinitionsProvider* definitions,
                   EquipmentModule* equipment = nullptr,
                   engine::IPublisher<ApplyBoosterEffectEvent>* applyEffect = nullptr,
                   engine::IPublisher<RemoveBoosterEffectEvent>* removeEffect = nullptr,
                   engine::IPublisher<BeforeStatChanged>* beforeStat = nullptr,
                   engine::IPublisher<AfterStatChanged>* afterStat = nullptr,
                   engine::IPublisher<FeatureChangeEvent>* featureChanged = nullptr,
                   engine::ISubscriber<EquipmentChanged>* equipmentChanges = nullptr);
    explicit PetSkinsModule(LazyState<PetSkinsModuleState>& state);
    PetSkinsModule(const PetSkinsModule&) = delete;
    PetSkinsModule& operator=(const PetSkinsModule&) = delete;
    ~PetSkinsModule() override { Dispose(); }

    PetSkinsModuleState& State() override { return _state ? _state->Value() : *_ownState; }
    void Dispose() { _equipmentSubscription.Dispose(); }

    // Raised after tokens are added, a skin is upgraded or worn.
    Event<> OnStateChanged;
    // Raised after a skin is upgraded, after OnStateChanged.
    Event<> OnSkinUpgrade;

    // The known skin with its level and tokens; none for an unknown id.
    virtual std::optional<PetSkinWrapper> GetSkinWrapper(std::string_view skinId) const {
        auto found = Skins.find(skinId);
        if (found == Skins.end()) return std::nullopt;
        return WithRecord(found->first, found->second);
    }
    // The pet's known skins with their records, in definition order.
    std::vector<PetSkinWrapper> GetSkinsDataFor(std::string_view petId) const;
    // The id of a known skin's configuration; empty when it is not known.
    std::string_view SkinIdOf(const PetSkinConfig* config) const;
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

    // Gives a pet its default skin at level 1, worn, when the skin's record is not at level 1 (its
    // records made when missing); false when nothing changed or no default skin is known.
    bool TryCreateDefaultStateForPet(const PetConfig& pet);
    // The skin the pet wears; its default skin when it wears none that is known.
    virtual PetSkinWrapper GetSelectedSkin(const PetConfig& pet) const;
    PetSkinWrapper GetSelectedSkin(std::string_view petId) const;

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
    virtual UnlockedSkins GetSkinsUnlockedCount() const;
    // The skin records above level 0 over all pets, default skins included; records of skins no longer
    // defined count nothing.
    int GetUnlockedSkinsCount() const;
    // The sum of the levels of the pet's known skins (its collection stars).
    int GetStarsInSkinCollection(std::string_view petId) const;
    // The pet's collection bonuses, in the order the wardrobe shows them; empty without a collection.
    const std::vector<PetSkinEffect>& GetSkinCollectionBonuses(std::string_view petId) const;
    // The stacks of the global bonus for `offset` more unlocked skins than there are: the value of the
    // largest threshold not above that count, 0 below the smallest.
    float GetGlobalBonusAppliedStacks(int offset) const;
    // The stacks for the unlocked skins, "2.5%" for a percentage effect, "2.5" for an absolute one.
    std::string GetGlobalBonusAppliedString() const;

    // Adds `copyCount` tokens to a skin below its last level (its record made when missing), marks the
    // record changed, raises OnStateChanged and answers true. At its last level the copies are not lost:
    // false, and `compensation` is the duplicate compensation's resource with its count times
    // `copyCount` (none without one). An unknown skin logs "No skin config for id: " + the id and answers
    // false without compensation.
    virtual bool AddSkinCopy(std::string_view skinId, std::string_view source,
                             std::optional<RewardWrapper>& compensation, std::int32_t copyCount);
    // Raises the skin a level for the tokens of its step; the first level unlocks it and may raise the
    // global bonus. A worn skin of an equipped pet adds the new step's effect. False, with nothing
    // changed, for a skin that cannot be upgraded.
    bool TryUpgradeSkin(const PetSkinWrapper& skin);
    // Dresses the skin's pet in an unlocked skin; an equipped pet trades the old skin's effects for the
    // new one's. False, with nothing changed, for a skin not unlocked or not known.
    bool TryEquip(const PetSkinWrapper& skin);

    // Whether a known skin of the pet can be raised a level now.
    bool CanUpgradePetSkin(std::string_view petId) const;
    // Whether some known skin can be raised a level now.
    virtual bool CanUpgradeAnySkin() const;
    // Whether the module counts the pet as equipped (its worn skin's effects are applied).
    bool IsEquippedPetById(std::string_view petId) const;

    void AddEffectsForPlayer(std::vector<BoosterEffectInfo>& results) override;
    void AddEffectsForAlly(std::vector<BoosterEffectInfo>& results, EquipType slot) override;
    void AddEffectsForEnemyByTag(std::vector<BoosterEffectInfo>& results, EnemyTag enemyTag) override;

    // The known skins by id: their configuration and pictures.
    std::map<std::string, PetSkinWrapper, std::less<>> Skins;
    // The default skin of each pet, by pet id.
    std::map<std::string, PetSkinWrapper, std::less<>> DefaultSkins;
    // What one copy of a skin at its last level turns into: its resource, and its count per copy.
    std::optional<RewardWrapper> DupeCompensation;

private:
    // The known skin with the level and tokens of its record (0 without one).
    PetSkinWrapper WithRecord(std::string_view skinId, PetSkinWrapper skin) const;
    void BuildSkins();
    // Whether the skin is defined; a saved one that is not is warned of once.
    bool IsKnown(std::string_view skinId) const;
    // Publishes (adding) or withdraws the skin's steps from `fromIndex` below its level; enemy steps
    // are left to the battle.
    void InflictSkinEffects(const PetSkinWrapper& skin, bool add, int fromIndex);
    void ApplyGlobalCollectionStep();
    void Handle();
    // The equipment's current pets as (slot, pet id).
    std::vector<std::pair<EquipType, std::string>> CurrentPets() const;
    void AddStepEffects(std::vector<BoosterEffectInfo>& results, bool forEnemies) const;

    PetSkinsModuleServices _services;
    const PetsSkinsGlobalConfig* _global = nullptr;
    // Per pet, its skin ids in definition order.
    std::map<std::string, std::vector<std::string>, std::less<>> _order;
    // The pets whose worn skins' effects are applied, by slot.
    std::vector<std::pair<EquipType, std::string>> _equippedPets;
    std::unique_ptr<PetSkinsModuleState> _ownState;
    LazyState<PetSkinsModuleState>* _state = nullptr;
    engine::Subscription _equipmentSubscription;
    mutable std::set<std::string, std::less<>> _unknownWarned;
};

}  // namespace game
