#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Data/Booster/BoosterEffectEvents.h"
#include "game/Data/Booster/EffectsProviders/IEnemyEffectsProvider.h"
#include "game/Data/Booster/EffectsProviders/IPlayerEffectsProvider.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Progress/Pets/PetInfoWrapper.h"
#include "game/Progress/StatChange/FeatureChangeEvent.h"
#include "game/Progress/StatChange/StatChangeEvents.h"

namespace game {

class EquipmentModule;
class GameResourcesModule;
class IAnalyticsProvider;
class IDefinitionsProvider;
class IResourceProvider;
class ITimeProvider;
class PetSkinsModule;
class UnSeenResourcesModule;

// The services a pet controller works with; any may be missing (a test, a side scene), and what needs
// it then does nothing.
struct PetControllerServices {
    EquipmentModule* Equipment = nullptr;
    IDefinitionsProvider* Definitions = nullptr;
    IResourceProvider* Resources = nullptr;
    GameResourcesModule* Wallet = nullptr;
    UnSeenResourcesModule* UnSeen = nullptr;
    PetSkinsModule* Skins = nullptr;
    IAnalyticsProvider* Analytics = nullptr;
    engine::IPublisher<ApplyBoosterEffectEvent>* ApplyEffect = nullptr;
    engine::IPublisher<RemoveBoosterEffectEvent>* RemoveEffect = nullptr;
    engine::IPublisher<BeforeStatChanged>* BeforeStat = nullptr;
    engine::IPublisher<AfterStatChanged>* AfterStat = nullptr;
    engine::IPublisher<FeatureChangeEvent>* FeatureChanged = nullptr;
    engine::ISubscriber<UnStackableResourceCountChanged>* ItemsChanged = nullptr;
    // The receipt time of the free copies.
    ITimeProvider* Time = nullptr;
};

// The roster of pets: one view model per pet definition, kept sorted; equips pets into the three pet
// slots, upgrades them with spare copies, and hands their effects to the player and the enemies. Every
// pet is given a level-0 main copy the first time no copy of it exists. Main thread only.
class PetController : public IPlayerEffectsProvider, public IEnemyEffectsProvider {
public:
    using Dependencies =
        engine::TypeList<EquipmentModule*, IDefinitionsProvider*, IResourceProvider*, GameResourcesModule*,
                         UnSeenResourcesModule*, PetSkinsModule*, IAnalyticsProvider*,
                         engine::IPublisher<ApplyBoosterEffectEvent>*,
                         engine::IPublisher<RemoveBoosterEffectEvent>*,
                         engine::IPublisher<BeforeStatChanged>*, engine::IPublisher<AfterStatChanged>*,
                         engine::IPublisher<FeatureChangeEvent>*,
                         engine::ISubscriber<UnStackableResourceCountChanged>*, ITimeProvider*>;

    // An empty roster that only AddToRoster fills.
    PetController() = default;
    explicit PetController(const PetControllerServices& services);
    PetController(EquipmentModule* equipment, IDefinitionsProvider* definitions, IResourceProvider* resources,
                  GameResourcesModule* wallet = nullptr, UnSeenResourcesModule* unSeen = nullptr,
                  PetSkinsModule* skins = nullptr, IAnalyticsProvider* analytics = nullptr,
                  engine::IPublisher<ApplyBoosterEffectEvent>* applyEffect = nullptr,
                  engine::IPublisher<RemoveBoosterEffectEvent>* removeEffect = nullptr,
                  engine::IPublisher<BeforeStatChanged>* beforeStatChanged = nullptr,
                  engine::IPublisher<AfterStatChanged>* afterStatChanged = nullptr,
                  engine::IPublisher<FeatureChangeEvent>* featureChanged = nullptr,
                  engine::ISubscriber<UnStackableResourceCountChanged>* itemsChanged = nullptr,
                  ITimeProvider* time = nullptr);
    PetController(const PetController&) = delete;
    PetController& operator=(const PetController&) = delete;
    ~PetController() override { Dispose(); }

    // The roster, in its sort order.
    const std::vector<PetInfoWrapper>& SortedPets() const { return _allPets; }
    // Puts a pet into the roster of a controller built without a wallet, and re-sorts.
    void AddToRoster(PetInfoWrapper pet);
    // Upgradable first, then equipped, then higher level, then by definition id; stable.
    void UpdatePetsSorting();
    void Dispose() { _itemsChangedSubscription.Dispose(); }

    // Equips an unlocked pet into the first free pet slot: false, with nothing published or sent, for
    // a locked pet, a pet already equipped, all slots held, or a copy the equipment refuses.
    bool EquipPet(const PetInfoWrapper& pet);
    // Takes the pet out of its slot of the current set; nothing when no slot holds it.
    void UnEquipPet(const PetInfoWrapper& pet);
    // One level up for one spare copy; false, with no change, when the pet cannot be upgraded.
    bool TryUpgradePet(const PetInfoWrapper& pet);
    // The first pet slot no equipped pet holds; None and false when all three are held.
    bool TryGetFreePetSlot(EquipType& slot) const;
    bool AllPetsSlotsTaken() const;
    // The first spare copy of that pet in wallet order; null when there is none.
    std::shared_ptr<UnStackableGameResourceItem> GetRandomPetCopyToUpgrade(const PetConfig& config) const;

    void AddEffectsForPlayer(std::vector<BoosterEffectInfo>& results) override;
    void AddEffectsForEnemyByTag(std::vector<BoosterEffectInfo>& boosters, EnemyTag enemyTag) override;
    // The all-pets bonuses of the own set's pets, in roster order, while all three slots are held.
    std::vector<EffectToApply> TryGetSuperEquipmentEffects() const;

    // Roster entries, in roster order, equipped (or not) in the own set.
    std::vector<PetInfoWrapper> GetPets(bool equipped) const;
    // The pets whose effects count: one per pet, the highest level among the current set, the own set
    // and the unlocked pets.
    std::vector<PetInfoWrapper> GetPets() const;
    // The pets of the own set (true) or of the current set, which may be a side mode's (false).
    virtual std::vector<PetInfoWrapper> GetPetsInEquipment(bool useReal) const;
    // The roster entry (true), or the wrapper of the pet's copy in the current set (false); none when
    // there is none.
    virtual std::optional<PetInfoWrapper> GetPetInfoWrapper(const PetConfig& config,
                                                            bool inRealEquipment) const;
    bool TryGetEquippedPet(const PetConfig& config, ResourceData& pet, bool useRealEquipment) const;
    // The first copy of that pet in the wallet, spare copies included.
    bool TryGetNotEquippedPet(const PetConfig& config, ResourceData& pet) const;
    std::int32_t GetPetTotalCount(const PetConfig& config) const;
    std::int32_t GetTotalPetCopiesCount() const;
    // The number of pets of level 1 or more and the sum of their levels.
    virtual std::pair<int, int> GetUnlockedPetsCount() const;
    bool HasPet(std::string_view petId) const;
    virtual std::optional<PetInfoWrapper> GetPetData(std::string_view petId) const;
    // A uniformly random roster entry, among the unequipped ones when asked; none when none qualifies.
    virtual std::optional<PetInfoWrapper> GetRandomPetData(bool onlyUnequipped) const;
    bool PetCardPoi(const PetConfig& config) const;
    bool PetPoiActive() const;

private:
    void CreatePetData();
    PetInfoWrapper MakeRosterWrapper(const PetConfig& config,
                                     std::shared_ptr<UnStackableGameResourceItem> item);
    const PetInfoWrapper* Find(std::string_view petId) const;
    // The pet's battle unit, or null (logged) when its prefab cannot be loaded.
    const engine::SceneObject* LoadTemplate(const PetConfig& config) const;
    void AddEffects(std::vector<BoosterEffectInfo>& results, bool forEnemies) const;
    // Fills _contributions (each pet whose effects count, at its highest level among the current set,
    // the own set and the unlocked pets) and _ownSet, without allocating once they have grown.
    void CollectContributions() const;
    void PublishAfterChange();

    PetControllerServices _services;
    std::vector<PetInfoWrapper> _allPets;
    mutable std::vector<std::pair<const PetConfig*, std::int32_t>> _contributions;
    mutable std::vector<const PetConfig*> _ownSet;
    engine::Subscription _itemsChangedSubscription;
};

}  // namespace game
