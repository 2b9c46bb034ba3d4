/*
 * Builds one live view model per pet definition and keeps the list sorted, then runs equip,
 * unequip and upgrade on top of it. The view models hold callbacks that ask the equipment, wallet
 * and unseen modules on each call, so a state change needs no refresh of the entry, only a
 * re-sort. Each change runs in a fixed order: checks, the before-stat message, the change with its
 * effect messages, the feature and after-stat messages, then the re-sort. Effect queries go
 * another way: they gather the highest level of each counting pet into reused scratch vectors and
 * append the matching boosters to the caller's list.
 */
#include "game/Progress/Pets/PetController.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Idle/Parts/EquipTypeExtensions.h"
#include "game/Data/Idle/Pets/PetInventoryData.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/GameResources/UnSeenResourcesModule.h"
#include "game/Progress/Pets/PetSkinsModule.h"

namespace game {

namespace {

// True only for pet data flagged as upgrade material; an entry with no inventory data, or with
// data of another type, gives a null cast and counts as not spare.
bool IsSpare(const ResourceData& entry) {
    const auto* pet = entry.inventoryData
                          ? dynamic_cast<const PetInventoryData*>(entry.inventoryData->ItemData.get())
                          : nullptr;
    return pet && pet->UsedAsResourceToUpgrade();
}

// Matches by definition id alone, so main and spare copies both pass; callers that need one kind
// add an IsSpare test.
bool IsOf(const ResourceData& entry, const PetConfig& config) {
    return entry.inventoryData && entry.inventoryData->ItemData &&
           entry.inventoryData->ItemData->DefId() == config.Id();
}

}  // namespace

// The braces fill PetControllerServices by position, so this order must follow its field order.
// Each pointer has its own type, so a swapped pair does not compile.
PetController::PetController(EquipmentModule* equipment, IDefinitionsProvider* definitions,
                             IResourceProvider* resources, GameResourcesModule* wallet,
                             UnSeenResourcesModule* unSeen, PetSkinsModule* skins,
                             IAnalyticsProvider* analytics,
                             engine::IPublisher<ApplyBoosterEffectEvent>* applyEffect,
                             engine::IPublisher<RemoveBoosterEffectEvent>* removeEffect,
                             engine::IPublisher<BeforeStatChanged>* beforeStatChanged,
                             engine::IPublisher<AfterStatChanged>* afterStatChanged,
                             engine::IPublisher<FeatureChangeEvent>* featureChanged,
                             engine::ISubscriber<UnStackableResourceCountChanged>* itemsChanged,
                             ITimeProvider* time)
    : PetController(PetControllerServices{equipment, definitions, resources, wallet, unSeen, skins, analytics,
                                          applyEffect, removeEffect, beforeStatChanged, afterStatChanged,
                                          featureChanged, itemsChanged, time}) {}

// The subscription comes before the roster is filled, so a count message sent while CreatePetData
// adds free copies would re-sort a partly built roster. CreatePetData holds no reference into
// _allPets across that call, and the sort after it settles the final order.
PetController::PetController(const PetControllerServices& services) : _services(services) {
    if (_services.ItemsChanged) {
        // Any unique item may be a pet copy: the order follows every change.
        _itemsChangedSubscription = _services.ItemsChanged->Subscribe(
            [this](const UnStackableResourceCountChanged&) { UpdatePetsSorting(); });
    }
    CreatePetData();
    UpdatePetsSorting();
    // Contributions are unique per config and come from roster entries, so the roster size plus
    // the pet slots covers them. With equipment present, _ownSet gets at most one entry per pet
    // slot.
    _contributions.reserve(_allPets.size() + EquipTypeExtensions::PetTypes.size());
    _ownSet.reserve(EquipTypeExtensions::PetTypes.size());
}

// The wrapper must be ready to answer Equipped, CanUpgrade and Lvl, because the sort asks for them
// at once. Ids are not checked for duplicates; Find would return the first match in sort order.
void PetController::AddToRoster(PetInfoWrapper pet) {
    _allPets.push_back(std::move(pet));
    UpdatePetsSorting();
    _contributions.reserve(_allPets.size() + EquipTypeExtensions::PetTypes.size());
}

// For each definition the main copy is looked for in the player's own set, then in the wallet, and
// only then created. The wallet list is read once before the loop; copies added during it are
// missing from that list, which does not matter as each definition looks for its own id only.
void PetController::CreatePetData() {
    if (!_services.Definitions) return;
    std::vector<ResourceData> walletPets =
        _services.Wallet ? _services.Wallet->GetPets() : std::vector<ResourceData>{};
    const std::vector<std::pair<EquipType, ResourceData>> ownSet =
        _services.Equipment ? _services.Equipment->GetPets(true)
                            : std::vector<std::pair<EquipType, ResourceData>>{};
    for (PetConfig* config : _services.Definitions->GetAllOf<PetConfig>()) {
        // Runs before MakeRosterWrapper, which asks the same module for the pet's default skin.
        if (_services.Skins) _services.Skins->TryCreateDefaultStateForPet(*config);
        std::shared_ptr<UnStackableGameResourceItem> main;
        // The own set comes first: if an equipped copy were not listed in the wallet, skipping
        // this search would end in a second main copy being added.
        for (const auto& [slot, entry] : ownSet) {
            if (IsOf(entry, *config)) {
                main = entry.inventoryData;
                break;
            }
        }
        if (!main) {
            // The main copy is the pet's copy that is no spare; spare copies only feed upgrades.
            for (const ResourceData& entry : walletPets) {
                if (IsOf(entry, *config) && !IsSpare(entry)) {
                    main = entry.inventoryData;
                    break;
                }
            }
        }
        if (!main && _services.Wallet) {
            const engine::DateTime now = _services.Time ? _services.Time->GetTime() : engine::Clock::UtcNow();
            main = _services.Wallet->Add(config->ToUnStackableInventoryData(Grade::Common, false, now),
                                         "petFreeCopy");
        }
        // Reached without a copy when there is no wallet to add one to, or when the add gave none.
        // The pet then stays out of the roster, since MakeRosterWrapper dereferences the item.
        if (!main) continue;
        _allPets.push_back(MakeRosterWrapper(*config, std::move(main)));
    }
}

// Fills a wrapper whose callbacks capture the controller and the definition, not a roster
// position, so they keep working when sorting moves the entry or a caller copies it. In return, no
// copy may be asked after the controller or the definition is gone. The item must not be null.
PetInfoWrapper PetController::MakeRosterWrapper(const PetConfig& config,
                                                std::shared_ptr<UnStackableGameResourceItem> item) {
    PetInfoWrapper pet;
    pet.Config = &config;
    pet.Item = std::move(item);
    // Shares ownership with the item, so a level gained through ItemData is a level of the item
    // itself. It is null when the item holds other data, which TryUpgradePet checks.
    pet.ItemData = std::dynamic_pointer_cast<PetInventoryData>(pet.Item->ItemData);
    pet.DefaultSkin = _services.Skins ? _services.Skins->GetDefaultSkin(config) : PetSkinWrapper{};
    pet.Template = LoadTemplate(config);
    const PetConfig* definition = &config;
    // Looks the pet up by definition id in the own set on every call, so a side mode's current set
    // does not change Slot or Equipped.
    const auto slotOf = [this, definition] {
        if (!_services.Equipment) return EquipType::None;
        for (const auto& [slot, entry] : _services.Equipment->GetPets(true)) {
            if (IsOf(entry, *definition)) return slot;
        }
        return EquipType::None;
    };
    pet.Slot = slotOf;
    pet.Equipped = [slotOf] { return slotOf() != EquipType::None; };
    // With a skins module the selected skin is asked for on each call; the captured default
    // answers only when that module is absent.
    pet.Skin = [this, definition, skin = pet.DefaultSkin] {
        return _services.Skins ? _services.Skins->GetSelectedSkin(*definition) : skin;
    };
    // Counts spare copies by walking the wallet's pets on every call. With a main copy and two
    // spares in the wallet it returns 2.
    pet.UpgradeCopiesCount = [this, definition] {
        if (!_services.Wallet) return 0;
        std::int32_t spare = 0;
        for (const ResourceData& entry : _services.Wallet->GetPets()) {
            if (IsOf(entry, *definition) && IsSpare(entry)) ++spare;
        }
        return spare;
    };
    pet.HasNeverBeenEquipped = [this, definition] {
        return _services.UnSeen && _services.UnSeen->PetNotSeen(definition->Id());
    };
    // Levels run from 1 to MaxLevel inclusive; level 0, the locked state, is not asked about.
    pet.AnyInfoNotSeen = [this, definition] {
        if (!_services.UnSeen) return false;
        for (std::int32_t lvl = 1; lvl <= definition->MaxLevel(); ++lvl) {
            if (_services.UnSeen->PetInfoNotSeen(definition->Id(), lvl)) return true;
        }
        return false;
    };
    return pet;
}

// Takes each pet's keys once, sorts those small records, then moves the wrappers into a new
// vector. Example: an unequipped upgradable pet of level 1 comes before an equipped one of level 5
// that cannot be upgraded, and that one before an unequipped level 9. References and pointers into
// the old roster, such as a result of Find, are invalid afterwards.
void PetController::UpdatePetsSorting() {
    struct Keys {
        bool CanUpgrade;
        bool Equipped;
        std::int32_t Lvl;
        std::size_t Index;
    };
    // The equipped entries first, then the others, each in roster order; then the stable sort.
    std::vector<Keys> order;
    // The keys are stored because Equipped walks the equipment for wrappers built here; asking
    // inside the comparator would repeat that for each comparison.
    order.reserve(_allPets.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < _allPets.size(); ++i) {
            const PetInfoWrapper& pet = _allPets[i];
            const bool equipped = pet.Equipped();
            // Pass 0 keeps the equipped pets and pass 1 the rest, so each index enters the order
            // once.
            if (equipped != (pass == 0)) continue;
            order.push_back(Keys{pet.CanUpgrade(), equipped, pet.Lvl(), i});
        }
    }
    // A roster entry without a config compares as an empty id and so leads its ties instead of
    // being dereferenced.
    const auto idOf = [this](std::size_t index) {
        const PetConfig* config = _allPets[index].Config;
        return config ? std::string_view(config->Id()) : std::string_view();
    };
    std::stable_sort(order.begin(), order.end(), [&idOf](const Keys& a, const Keys& b) {
        if (a.CanUpgrade != b.CanUpgrade) return a.CanUpgrade;
        if (a.Equipped != b.Equipped) return a.Equipped;
        if (a.Lvl != b.Lvl) return a.Lvl > b.Lvl;
        return idOf(a.Index) < idOf(b.Index);
    });
    std::vector<PetInfoWrapper> sorted;
    sorted.reserve(_allPets.size());
    // The moves wait until the sort has ended, as idOf still reads _allPets. Each index occurs
    // once, so no wrapper is moved from twice.
    for (const Keys& keys : order) sorted.push_back(std::move(_allPets[keys.Index]));
    _allPets = std::move(sorted);
}

// A slot counts as held when some roster pet reports it. With the first pet slot held and the
// second open, the second is returned, whatever the state of the third.
bool PetController::TryGetFreePetSlot(EquipType& slot) const {
    for (EquipType candidate : EquipTypeExtensions::PetTypes) {
        bool held = false;
        for (const PetInfoWrapper& pet : _allPets) {
            if (pet.Slot() == candidate) {
                held = true;
                break;
            }
        }
        if (!held) {
            slot = candidate;
            return true;
        }
    }
    slot = EquipType::None;
    return false;
}

// This is the gate for the all-pets bonuses when equipping, unequipping and collecting effects. It
// reads the own set, and without an equipment module it is false, so those bonuses do not apply.
bool PetController::AllPetsSlotsTaken() const {
    if (!_services.Equipment) return false;
    const auto [taken, total] = _services.Equipment->GetPetsSlot(true);
    return taken == total;
}

// Returns spares only, so the copy that TryUpgradePet removes is not the pet's main copy.
std::shared_ptr<UnStackableGameResourceItem> PetController::GetRandomPetCopyToUpgrade(
    const PetConfig& config) const {
    if (!_services.Wallet) return nullptr;
    for (const ResourceData& entry : _services.Wallet->GetPets()) {
        if (IsOf(entry, config) && IsSpare(entry)) return entry.inventoryData;
    }
    return nullptr;
}

// Refusals that can be foreseen are checked before the first message. From BeforeStat on, every
// path also publishes AfterStat, so listeners see the two as a pair.
bool PetController::EquipPet(const PetInfoWrapper& shown) {
    // A copy: the messages below re-sort the roster, which `shown` may be an entry of.
    const PetInfoWrapper pet = shown;
    EquipType slot = EquipType::None;
    // A level below 1 means the pet is still locked: its main copy exists but has had no upgrade
    // yet.
    if (!pet.Config || !pet.Item || !_services.Equipment || pet.Lvl() < 1 || pet.Equipped()) return false;
    if (!TryGetFreePetSlot(slot)) return false;
    // The equipment refuses a copy outside the wallet or one it already holds; asked first, so that a
    // refusal publishes nothing.
    std::shared_ptr<UnStackableGameResourceItem> inWallet;
    EquipType held = EquipType::None;
    std::optional<UnStackableGameResourceItem> heldItem;
    if (!_services.Wallet || !_services.Wallet->TryGetByGuid(pet.Item->Guid, inWallet) ||
        !EquipTypeExtensions::CanEquip(slot, pet.Config) ||
        _services.Equipment->IsEquipped(pet.Item->Guid, held, heldItem))
        return false;

    if (_services.BeforeStat) _services.BeforeStat->Publish({});
    // The before-stat message is already out when this fails, so the after-stat message must still
    // follow. The feature message is left out because nothing was equipped.
    if (!_services.Equipment->Equip(slot, pet.Item->Guid)) {
        engine::Log::Error("Pet " + pet.Config->Id() + " could not be equipped into its free slot");
        if (_services.AfterStat) _services.AfterStat->Publish({});
        return false;
    }
    if (_services.UnSeen) _services.UnSeen->MarkUnlockedPetSeen(pet.Config->Id());
    if (_services.ApplyEffect) {
        // The list is empty unless every slot is now taken, so this publishes only when the pet
        // fills the last one: the second of three pets sends nothing, the third sends the bonuses
        // of all three. It must follow Equip for that reason. The pet's level bonuses are not sent
        // here, since an unlocked pet contributes them equipped or not.
        for (const EffectToApply& effect : TryGetSuperEquipmentEffects()) {
            const BoosterEffectData* booster = effect.Effect.Get();
            // Bonuses aimed at enemies are not sent as player effects; AddEffectsForEnemyByTag
            // hands those out.
            if (booster && !booster->IsForEnemies())
                _services.ApplyEffect->Publish(
                    {booster, Faction::Player, static_cast<float>(effect.Stacks), EquipType::None});
        }
    }
    PublishAfterChange();
    if (_services.Analytics) {
        _services.Analytics->TrackEvent("PetSelected", AnalyticsParameters{{"PetName", pet.Config->Id()}},
                                        AnalyticsNetworkType::Tenjin);
        _services.Analytics->TrackEvent("pet_equipped", AnalyticsParameters{{"pet_name", pet.Config->Id()}},
                                        AnalyticsNetworkType::Firebase);
    }
    // Equipped is a sort key, so the order is renewed here without relying on an item count
    // message.
    UpdatePetsSorting();
    return true;
}

// Finds the slot by the copy's own guid, not by pet id, so another copy of the same pet is left in
// place. When no slot holds it, the method returns before publishing anything.
void PetController::UnEquipPet(const PetInfoWrapper& shown) {
    // A copy: the messages below re-sort the roster, which `shown` may be an entry of.
    const PetInfoWrapper pet = shown;
    if (!pet.Item || !_services.Equipment) return;
    EquipType slot = EquipType::None;
    std::optional<UnStackableGameResourceItem> item;
    if (!_services.Equipment->IsEquipped(pet.Item->Guid, slot, item)) return;
    if (_services.BeforeStat) _services.BeforeStat->Publish({});
    // With fewer slots taken no bonus was active, so there is nothing to remove. After UnEquip the
    // same call would return an empty list, as it checks the slot count itself.
    if (AllPetsSlotsTaken() && _services.RemoveEffect) {
        // Before the slot empties, so that the bonuses of all three pets go.
        for (const EffectToApply& effect : TryGetSuperEquipmentEffects()) {
            const BoosterEffectData* booster = effect.Effect.Get();
            if (booster && !booster->IsForEnemies())
                _services.RemoveEffect->Publish(
                    {booster, static_cast<float>(effect.Stacks), EquipType::None});
        }
    }
    _services.Equipment->UnEquip(slot, false);
    PublishAfterChange();
    UpdatePetsSorting();
}

// Raises the shared item data by one level and pays with one spare copy. The effect message
// carries only the bonus of the level just reached; lower levels keep theirs, as AddEffects counts
// every reached level.
bool PetController::TryUpgradePet(const PetInfoWrapper& shown) {
    // A copy: the messages below re-sort the roster, which `shown` may be an entry of.
    const PetInfoWrapper pet = shown;
    if (!pet.Config || !pet.ItemData || !pet.CanUpgrade()) return false;
    // Chosen before the first message so that a missing spare ends in false with nothing changed.
    // The shared pointer keeps the copy alive until its guid has been used for the removal.
    const std::shared_ptr<UnStackableGameResourceItem> spare = GetRandomPetCopyToUpgrade(*pet.Config);
    if (!spare) return false;
    if (_services.BeforeStat) _services.BeforeStat->Publish({});
    pet.ItemData->UpgradeLevel();
    const std::int32_t level = pet.ItemData->Lvl();
    const std::string& id = pet.Config->Id();
    if (_services.Analytics) {
        // Level 0 to 1 is the unlock and later steps are upgrades. The second network gets the
        // same event name in both cases, with the level telling them apart.
        if (level == 1) {
            _services.Analytics->TrackEvent("PetUnlocked", AnalyticsParameters{{"PetName", id}},
                                            AnalyticsNetworkType::Tenjin);
        } else {
            _services.Analytics->TrackEvent("PetUpgraded",
                                            AnalyticsParameters{{"PetName", id}, {"Level", level}},
                                            AnalyticsNetworkType::Tenjin);
        }
        _services.Analytics->TrackEvent("pet_upgraded",
                                        AnalyticsParameters{{"pet_name", id}, {"pet_level", level}},
                                        AnalyticsNetworkType::Firebase);
    }
    if (_services.UnSeen) {
        // The step to level 1 registers both the pet and its level 1 info; a later step, such as 3
        // to 4, registers only the info of level 4.
        if (level == 1) _services.UnSeen->AddUnlockedPet(id);
        _services.UnSeen->AddUnlockedPetInfo(id, level);
    }
    // The level has already risen here, so a re-sort set off by a count message from this removal
    // would see the new level.
    if (_services.Wallet) _services.Wallet->RemoveUnStackable(spare->Guid, "upgradePet");
    // Entry 0 belongs to level 1, so reaching level 4 reads entry 3. The table needs an entry for
    // every level a pet can be upgraded to.
    const EffectToApply& passive =
        pet.Config->characteristics.LevelProgression[static_cast<std::size_t>(level - 1)].PassiveStat;
    const BoosterEffectData* booster = passive.Effect.Get();
    if (booster && !booster->IsForEnemies() && _services.ApplyEffect)
        _services.ApplyEffect->Publish(
            {booster, Faction::Player, static_cast<float>(passive.Stacks), EquipType::None});
    PublishAfterChange();
    UpdatePetsSorting();
    return true;
}

// Called once the change is done, to close what BeforeStat opened; the feature message goes out
// before the after-stat one.
void PetController::PublishAfterChange() {
    if (_services.FeatureChanged) _services.FeatureChanged->Publish({GameFeature::Pets});
    if (_services.AfterStat) _services.AfterStat->Publish({});
}

// Bonuses for the player and for enemies are both returned, so callers filter by IsForEnemies.
std::vector<EffectToApply> PetController::TryGetSuperEquipmentEffects() const {
    std::vector<EffectToApply> effects;
    if (!AllPetsSlotsTaken()) return effects;
    for (const PetInfoWrapper& pet : _allPets) {
        if (!pet.Config || !pet.Equipped()) continue;
        const EffectToApply& bonus = pet.Config->characteristics.AllPetsEquippedBonus;
        if (bonus.Effect.IsSet()) effects.push_back(bonus);
    }
    return effects;
}

// Refills the two scratch vectors; results of an earlier call are lost, and clear keeps their
// capacity for reuse. Order follows the first offer of each pet: current set, own set, then the
// other unlocked pets.
void PetController::CollectContributions() const {
    _contributions.clear();
    _ownSet.clear();
    const auto offer = [this](const PetConfig* config, std::int32_t level) {
        if (!config) return;
        // A pet offered twice keeps one entry with the higher level. A loaner at level 7 and the
        // player's own copy at level 3 give one entry at 7, so seven level bonuses count, not ten.
        for (auto& [kept, keptLevel] : _contributions) {
            if (kept == config) {
                keptLevel = std::max(keptLevel, level);
                return;
            }
        }
        _contributions.emplace_back(config, level);
    };
    if (_services.Equipment) {
        // The current set (perhaps a side mode's loaners), then the player's own set, read in place.
        const EquipmentModule::EquipmentData& current = _services.Equipment->Data();
        for (EquipType slot : EquipTypeExtensions::PetTypes) {
            const auto found = current.find(slot);
            if (found == current.end() || !found->second || !found->second->ItemData) continue;
            // Only pets known to the roster contribute; an equipped item whose id is not found
            // there is passed over.
            const PetInfoWrapper* pet = Find(found->second->ItemData->DefId());
            if (pet) offer(pet->Config, found->second->ItemData->Lvl());
        }
        for (EquipType slot : EquipTypeExtensions::PetTypes) {
            std::optional<UnStackableGameResourceItem> item;
            if (!_services.Equipment->TryGetPartInRealEquipment(slot, item) || !item || !item->ItemData)
                continue;
            const PetInfoWrapper* pet = Find(item->ItemData->DefId());
            if (!pet) continue;
            offer(pet->Config, item->ItemData->Lvl());
            // Filled from the own set alone, so a side mode's loaner can raise a level but does
            // not bring in its all-pets bonus.
            _ownSet.push_back(pet->Config);
        }
    } else {
        for (const PetInfoWrapper& pet : _allPets) {
            if (pet.Equipped()) {
                offer(pet.Config, pet.Lvl());
                _ownSet.push_back(pet.Config);
            }
        }
    }
    // Own-set pets were offered above and locked pets give nothing. A pet present only as a loaner
    // is offered again at its own level, and the higher one stays.
    for (const PetInfoWrapper& pet : _allPets) {
        if (pet.Lvl() == 0 || std::find(_ownSet.begin(), _ownSet.end(), pet.Config) != _ownSet.end())
            continue;
        offer(pet.Config, pet.Lvl());
    }
}

// Appends to results without clearing them, so effects already in the list stay.
void PetController::AddEffects(std::vector<BoosterEffectInfo>& results, bool forEnemies) const {
    CollectContributions();
    for (const auto& [config, level] : _contributions) {
        const auto& levels = config->characteristics.LevelProgression;
        // A level above the table is cut to its size and a negative one becomes 0. The max must
        // come before the cast, or a negative level would turn into a huge unsigned value. Level 3
        // with five entries uses entries 0, 1 and 2.
        const std::size_t reached = std::min(levels.size(), static_cast<std::size_t>(std::max(0, level)));
        // Every reached level's bonus counts, not only the last one.
        for (std::size_t i = 0; i < reached; ++i) {
            const BoosterEffectData* booster = levels[i].PassiveStat.Effect.Get();
            if (booster && booster->IsForEnemies() == forEnemies)
                results.emplace_back(booster, static_cast<float>(levels[i].PassiveStat.Stacks),
                                     EquipType::None);
        }
    }
    if (!AllPetsSlotsTaken()) return;
    // The all-pets bonuses in roster order.
    for (const PetInfoWrapper& pet : _allPets) {
        // Uses the set gathered at the start of this call instead of Equipped, which would search
        // the equipment again for every roster pet.
        if (!pet.Config || std::find(_ownSet.begin(), _ownSet.end(), pet.Config) == _ownSet.end()) continue;
        const EffectToApply& bonus = pet.Config->characteristics.AllPetsEquippedBonus;
        const BoosterEffectData* booster = bonus.Effect.Get();
        if (booster && booster->IsForEnemies() == forEnemies)
            results.emplace_back(booster, static_cast<float>(bonus.Stacks), EquipType::None);
    }
}

void PetController::AddEffectsForPlayer(std::vector<BoosterEffectInfo>& results) {
    AddEffects(results, false);
}

// The tag is not used, so enemies of every tag receive the same effects.
void PetController::AddEffectsForEnemyByTag(std::vector<BoosterEffectInfo>& boosters, EnemyTag) {
    AddEffects(boosters, true);
}

std::vector<PetInfoWrapper> PetController::GetPets(bool equipped) const {
    std::vector<PetInfoWrapper> pets;
    for (const PetInfoWrapper& pet : _allPets) {
        if (pet.Equipped() == equipped) pets.push_back(pet);
    }
    return pets;
}

// Follows the same merge rules as CollectContributions but yields full wrappers; a change to which
// pets count must be made in both.
std::vector<PetInfoWrapper> PetController::GetPets() const {
    std::vector<PetInfoWrapper> contributing;
    const auto offer = [&contributing](const PetInfoWrapper& pet) {
        if (!pet.Config) return;
        for (PetInfoWrapper& kept : contributing) {
            if (kept.Config == pet.Config) {
                // The higher level replaces the wrapper in place, so the pet keeps its position.
                // On equal levels the earlier wrapper stays, which favours the current set's copy.
                if (pet.Lvl() > kept.Lvl()) kept = pet;
                return;
            }
        }
        contributing.push_back(pet);
    };
    for (const PetInfoWrapper& pet : GetPetsInEquipment(false)) offer(pet);
    for (const PetInfoWrapper& pet : _allPets) {
        if (pet.Equipped()) offer(pet);
    }
    for (const PetInfoWrapper& pet : _allPets) {
        if (!pet.Equipped() && pet.Lvl() != 0) offer(pet);
    }
    return contributing;
}

// Order depends on the source: by slot without an equipment module, by roster order for the own
// set, and in the equipment's own order for the current set. Without that module useReal has no
// effect.
std::vector<PetInfoWrapper> PetController::GetPetsInEquipment(bool useReal) const {
    std::vector<PetInfoWrapper> equipped;
    if (!_services.Equipment) {
        for (const PetInfoWrapper& pet : _allPets) {
            if (pet.Equipped()) equipped.push_back(pet);
        }
        std::stable_sort(equipped.begin(), equipped.end(),
                         [](const PetInfoWrapper& a, const PetInfoWrapper& b) {
                             return static_cast<int>(a.Slot()) < static_cast<int>(b.Slot());
                         });
        return equipped;
    }
    if (useReal) return GetPets(true);
    for (const auto& [slot, entry] : _services.Equipment->GetPets(false)) {
        const auto* config = dynamic_cast<const PetConfig*>(entry.resource);
        if (!config) continue;
        if (std::optional<PetInfoWrapper> pet = GetPetInfoWrapper(*config, false))
            equipped.push_back(std::move(*pet));
    }
    return equipped;
}

// For the current set, a pet that is not in it gives no result even when the roster has an entry
// for it.
std::optional<PetInfoWrapper> PetController::GetPetInfoWrapper(const PetConfig& config,
                                                               bool inRealEquipment) const {
    const PetInfoWrapper* roster = Find(config.Id());
    if (inRealEquipment || !_services.Equipment) {
        if (!roster) return std::nullopt;
        return *roster;
    }
    for (const auto& [slot, entry] : _services.Equipment->GetPets(false)) {
        if (!IsOf(entry, config)) continue;
        // The guid decides, not the id: a loaner of the same pet can have another level, which the
        // roster wrapper would not show. Only when both are the same copy is the roster entry
        // returned.
        if (roster && roster->Item && roster->Item->Guid == entry.inventoryData->Guid) return *roster;
        PetInfoWrapper pet(&config, slot,
                           _services.Skins ? _services.Skins->GetDefaultSkin(config) : PetSkinWrapper{},
                           entry.inventoryData);
        // Reuses the template the roster already loaded; the prefab is loaded here only for a pet
        // outside the roster.
        pet.Template = roster ? roster->Template : LoadTemplate(config);
        return pet;
    }
    return std::nullopt;
}

bool PetController::TryGetEquippedPet(const PetConfig& config, ResourceData& pet,
                                      bool useRealEquipment) const {
    if (_services.Equipment) {
        for (auto& [slot, entry] : _services.Equipment->GetPets(useRealEquipment)) {
            if (IsOf(entry, config)) {
                pet = std::move(entry);
                return true;
            }
        }
    }
    // The output is emptied on failure, so a caller reusing the variable does not keep an earlier
    // pet.
    pet = ResourceData{};
    return false;
}

bool PetController::TryGetNotEquippedPet(const PetConfig& config, ResourceData& pet) const {
    if (_services.Wallet) {
        for (ResourceData& entry : _services.Wallet->GetPets()) {
            if (IsOf(entry, config)) {
                pet = std::move(entry);
                return true;
            }
        }
    }
    pet = ResourceData{};
    return false;
}

std::int32_t PetController::GetPetTotalCount(const PetConfig& config) const {
    const PetInfoWrapper* pet = Find(config.Id());
    return pet ? pet->TotalCopiesCount() : 0;
}

std::int32_t PetController::GetTotalPetCopiesCount() const {
    std::int32_t total = 0;
    for (const PetInfoWrapper& pet : _allPets) total += pet.TotalCopiesCount();
    return total;
}

// Pets of level 0, 2 and 5 give 2 unlocked and a level sum of 7.
std::pair<int, int> PetController::GetUnlockedPetsCount() const {
    std::pair<int, int> counts{0, 0};
    for (const PetInfoWrapper& pet : _allPets) {
        if (pet.Lvl() < 1) continue;
        ++counts.first;
        counts.second += pet.Lvl();
    }
    return counts;
}

// Being in the roster is not enough, because locked pets are listed there too with a level 0 copy.
// GetPetData does return those.
bool PetController::HasPet(std::string_view petId) const {
    const PetInfoWrapper* pet = Find(petId);
    return pet && pet->Lvl() > 0;
}

std::optional<PetInfoWrapper> PetController::GetPetData(std::string_view petId) const {
    const PetInfoWrapper* pet = Find(petId);
    if (!pet) return std::nullopt;
    return *pet;
}

// Locked pets are candidates too. The pointers into the roster hold because nothing re-sorts it
// before the chosen entry is copied out.
std::optional<PetInfoWrapper> PetController::GetRandomPetData(bool onlyUnequipped) const {
    std::vector<const PetInfoWrapper*> candidates;
    for (const PetInfoWrapper& pet : _allPets) {
        if (!onlyUnequipped || !pet.Equipped()) candidates.push_back(&pet);
    }
    if (candidates.empty()) return std::nullopt;
    return *candidates[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<std::int32_t>(candidates.size())))];
}

// One reason is enough: an upgrade is possible, the pet is still marked unseen, or the info of
// some level is. A pet outside the roster gives false.
bool PetController::PetCardPoi(const PetConfig& config) const {
    const PetInfoWrapper* pet = Find(config.Id());
    return pet && (pet->CanUpgrade() || pet->HasNeverBeenEquipped() || pet->AnyInfoNotSeen());
}

bool PetController::PetPoiActive() const {
    for (const PetInfoWrapper& pet : _allPets) {
        if (pet.Config && PetCardPoi(*pet.Config)) return true;
    }
    return false;
}

// The pointer is good only until the roster is next sorted or extended, so callers use it at once
// or copy the entry.
const PetInfoWrapper* PetController::Find(std::string_view petId) const {
    for (const PetInfoWrapper& pet : _allPets) {
        if (pet.Config && pet.Config->Id() == petId) return &pet;
    }
    return nullptr;
}

// An empty prefab name gives null without a log entry. A load that throws a standard exception is
// logged and also gives null, so one bad prefab does not stop the rest of the roster from being
// built.
const engine::SceneObject* PetController::LoadTemplate(const PetConfig& config) const {
    if (!_services.Resources || config.Prefab.ObjectName().empty()) return nullptr;
    try {
        return config.Prefab.Load(*_services.Resources).get();
    } catch (const std::exception& e) {
        engine::Log::Error("Pet " + config.Id() + ": its prefab " + config.Prefab.ObjectName() +
                           " could not be loaded: " + e.what());
        return nullptr;
    }
}

}  // namespace game
