/*
 * Joins the skin definitions, loaded into Skins at construction, with the saved record, and turns
 * worn skins into booster effects. WithRecord lays level, tokens and worn flag over a copy of a
 * definition, and the rules work on such copies. Effects leave in two ways: changes are published
 * as apply and remove events between a before and an after stat event, while the AddEffects
 * methods list the current effects from the equipment and the record. The published side depends
 * on _equippedPets, which BuildSkins seeds and Handle updates when the equipment changes.
 */
#include "game/Progress/Pets/PetSkinsModule.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Idle/Pets/PetsVisualConfig.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Pets/Data/PetsSkinsGlobalConfig.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

namespace {

// The bonus getter returns a reference, so its empty answer needs storage that outlives the call;
// the function static provides it.
const std::vector<PetSkinEffect>& NoEffects() {
    static const std::vector<PetSkinEffect> none;
    return none;
}

}  // namespace

// Each constructor sets exactly one of _ownState and _state, and State() chooses between them by
// testing _state. Here Skins stays empty, so until it is filled lookups find nothing and upgrades
// are refused.
PetSkinsModule::PetSkinsModule() : _ownState(std::make_unique<PetSkinsModuleState>()) {}

PetSkinsModule::PetSkinsModule(const PetSkinsModuleServices& services)
    : _services(services), _ownState(std::make_unique<PetSkinsModuleState>()) {
    BuildSkins();
}

PetSkinsModule::PetSkinsModule(LazyState<PetSkinsModuleState>& state) : _state(&state) {
    engine::Log::Debug("Create module: game::PetSkinsModule");
}

// _services is filled by position, so this list has to follow the field order of
// PetSkinsModuleServices. BuildSkins comes last because it reads the definitions and the equipment
// through it.
PetSkinsModule::PetSkinsModule(LazyState<PetSkinsModuleState>& state, IDefinitionsProvider* definitions,
                               EquipmentModule* equipment,
                               engine::IPublisher<ApplyBoosterEffectEvent>* applyEffect,
                               engine::IPublisher<RemoveBoosterEffectEvent>* removeEffect,
                               engine::IPublisher<BeforeStatChanged>* beforeStat,
                               engine::IPublisher<AfterStatChanged>* afterStat,
                               engine::IPublisher<FeatureChangeEvent>* featureChanged,
                               engine::ISubscriber<EquipmentChanged>* equipmentChanges)
    : _services{definitions, equipment, applyEffect,    removeEffect,
                beforeStat,  afterStat, featureChanged, equipmentChanges},
      _state(&state) {
    engine::Log::Debug("Create module: game::PetSkinsModule");
    BuildSkins();
}

// Without definitions it stops with no skins known. The skins and their order are stored before
// the global configuration is looked up, so they are available even when there is none; the later
// steps need it.
void PetSkinsModule::BuildSkins() {
    IDefinitionsProvider* definitions = _services.Definitions;
    if (!definitions) return;
    const PetsVisualConfig* visuals = nullptr;
    if (const std::vector<PetsVisualConfig*>& all = definitions->GetAllOf<PetsVisualConfig>(); !all.empty())
        visuals = all.front();
    for (PetSkinConfig* config : definitions->GetAllOf<PetSkinConfig>()) {
        PetSkinWrapper skin;
        skin.Config = config;
        skin.Splash = config->SplashIcon;
        // The skin's own token icon wins; otherwise legendary skins take the legendary icon and
        // the rest the epic one. With neither an override nor a visual configuration the token
        // picture keeps its default.
        if (config->OverrideTokenIcon) {
            skin.Token = config->OverrideTokenIcon.Value();
        } else if (visuals) {
            skin.Token =
                config->SkinIsLegendary() ? visuals->LegendarySkinTokenIcon : visuals->EpicSkinTokenIcon;
        }
        Skins[config->Id()] = skin;
        _order[config->PetId].push_back(config->Id());
    }
    const std::vector<PetsSkinsGlobalConfig*>& globals = definitions->GetAllOf<PetsSkinsGlobalConfig>();
    if (globals.empty()) return;
    _global = globals.front();
    for (const auto& [petId, collection] : _global->Skins) {
        // A default skin that is missing from Skins is left out. A pet with no other choice then
        // gets an empty wrapper with a null Config, which readers have to check.
        auto known = Skins.find(collection.DefaultSkin.Id());
        if (known != Skins.end()) DefaultSkins[petId] = known->second;
    }
    if (_global->DupeCompensation.Resource) DupeCompensation = _global->DupeCompensation;
    // Notes the pets already equipped without publishing anything for them. If the list started
    // empty, the first equipment change would treat these pets as newly equipped and publish their
    // effects.
    _equippedPets = CurrentPets();
    if (_services.EquipmentChanges) {
        // The handler captures this, so the subscription must not outlive the module; the
        // destructor disposes it.
        _equipmentSubscription =
            _services.EquipmentChanges->Subscribe([this](const EquipmentChanged&) { Handle(); });
    }
}

// On false, state is left untouched: WithRecord and AddSkinCopy pass in a fresh PetSkinState and
// rely on it staying at level 0 with 0 tokens. The lookup uses find, so asking about a skin makes
// no record. The const_cast is needed because State() is not const.
bool PetSkinsModule::TryGetPetSkinState(std::string_view petId, std::string_view skinId,
                                        PetSkinState& state) const {
    const PetSkinsModuleState& record = const_cast<PetSkinsModule*>(this)->State();
    auto pet = record.PetSkinCollection.find(petId);
    if (pet == record.PetSkinCollection.end()) return false;
    auto skin = pet->second.SkinsState.find(skinId);
    if (skin == pet->second.SkinsState.end()) return false;
    state = skin->second;
    return true;
}

// The wrapper comes by value, so the entry in Skins is not altered. Selected follows the saved
// choice alone: a default skin that GetSelectedSkin returns because nothing was chosen has
// Selected false.
PetSkinWrapper PetSkinsModule::WithRecord(std::string_view skinId, PetSkinWrapper skin) const {
    PetSkinState record;
    if (skin.Config) TryGetPetSkinState(skin.Config->PetId, skinId, record);
    skin.Lvl = record.Level;
    skin.TokenCount = record.TokenCount;
    skin.Selected = false;
    if (skin.Config) {
        const PetSkinsModuleState& state = const_cast<PetSkinsModule*>(this)->State();
        auto pet = state.PetSkinCollection.find(skin.Config->PetId);
        skin.Selected = pet != state.PetSkinCollection.end() && pet->second.SelectedSkin == skinId;
    }
    return skin;
}

// Tries the configuration's own id first, without comparing pointers, then searches for the same
// object under another key, which also covers an empty id. The result is a view, so the methods
// that change the record copy it into a string first.
std::string_view PetSkinsModule::SkinIdOf(const PetSkinConfig* config) const {
    if (!config) return {};
    if (!config->Id().empty() && Skins.contains(config->Id())) return config->Id();
    for (const auto& [id, skin] : Skins) {
        if (skin.Config == config) return id;
    }
    return {};
}

std::vector<PetSkinWrapper> PetSkinsModule::GetSkinsDataFor(std::string_view petId) const {
    std::vector<PetSkinWrapper> skins;
    auto ordered = _order.find(petId);
    if (ordered != _order.end()) {
        for (const std::string& id : ordered->second) {
            if (std::optional<PetSkinWrapper> skin = GetSkinWrapper(id)) skins.push_back(std::move(*skin));
        }
        return skins;
    }
    // A pet with no entry in _order, as when Skins was filled directly, is served by a full scan;
    // its skins then come in id order rather than definition order.
    for (const auto& [id, skin] : Skins) {
        if (skin.Config && skin.Config->PetId == petId) skins.push_back(WithRecord(id, skin));
    }
    return skins;
}

bool PetSkinsModule::TryCreateDefaultStateForPet(const PetConfig& pet) {
    auto known = DefaultSkins.find(pet.Id());
    if (known == DefaultSkins.end() || !known->second.Config) return false;
    const std::string skinId(SkinIdOf(known->second.Config));
    if (skinId.empty()) return false;
    PetSkinsModuleState& state = State();
    auto [collection, madeCollection] = state.PetSkinCollection.try_emplace(pet.Id());
    // try_emplace leaves an existing record alone, so tokens the skin already holds survive when
    // its level is set to 1 below.
    auto [record, madeRecord] = collection->second.SkinsState.try_emplace(skinId);
    if (madeCollection || madeRecord) state.SetChanged();
    if (record->second.Level == 1) return madeCollection || madeRecord;
    record->second.Level = 1;
    collection->second.SelectedSkin = skinId;
    state.SetChanged();
    return true;
}

// A saved choice whose skin is not among Skins is passed over, not erased, and the default skin
// answers instead; with no default either, the wrapper is empty with a null Config. The overload
// taking a PetConfig asks the virtual GetDefaultSkin for its fallback, while this one reads
// DefaultSkins itself.
PetSkinWrapper PetSkinsModule::GetSelectedSkin(std::string_view petId) const {
    const PetSkinsModuleState& state = const_cast<PetSkinsModule*>(this)->State();
    auto collection = state.PetSkinCollection.find(petId);
    if (collection != state.PetSkinCollection.end() && collection->second.SelectedSkin) {
        if (std::optional<PetSkinWrapper> skin = GetSkinWrapper(*collection->second.SelectedSkin))
            return *skin;
    }
    auto known = DefaultSkins.find(petId);
    if (known == DefaultSkins.end()) return PetSkinWrapper{};
    const std::string_view id = SkinIdOf(known->second.Config);
    return id.empty() ? known->second : WithRecord(id, known->second);
}

PetSkinWrapper PetSkinsModule::GetSelectedSkin(const PetConfig& pet) const {
    const PetSkinsModuleState& state = const_cast<PetSkinsModule*>(this)->State();
    auto collection = state.PetSkinCollection.find(pet.Id());
    if (collection != state.PetSkinCollection.end() && collection->second.SelectedSkin) {
        if (std::optional<PetSkinWrapper> skin = GetSkinWrapper(*collection->second.SelectedSkin))
            return *skin;
    }
    return GetDefaultSkin(pet);
}

// Walks the known skins, so a record without a definition is not counted, and rarities other than
// these two are left out. Two epic skins at levels 2 and 3 give Epic 2 and EpicLevels 5.
PetSkinsModule::UnlockedSkins PetSkinsModule::GetSkinsUnlockedCount() const {
    UnlockedSkins counts;
    for (const auto& [id, known] : Skins) {
        const PetSkinWrapper skin = WithRecord(id, known);
        if (!skin.Config || skin.Lvl == 0) continue;
        if (skin.Config->Rarity == PetSkinRarity::Epic) {
            ++counts.Epic;
            counts.EpicLevels += skin.Lvl;
        } else if (skin.Config->Rarity == PetSkinRarity::Legendary) {
            ++counts.Legendary;
            counts.LegendaryLevels += skin.Lvl;
        }
    }
    return counts;
}

bool PetSkinsModule::IsKnown(std::string_view skinId) const {
    if (Skins.contains(skinId)) return true;
    // Kept in the record for a later definition of it, counted nowhere.
    if (_unknownWarned.emplace(skinId).second)
        engine::Log::Warning("A saved pet skin is no longer defined: " + std::string(skinId));
    return false;
}

// A skin held only as tokens has level 0 and is passed over. The thresholds of the global bonus
// are measured against this number, so changing what counts here shifts that bonus.
int PetSkinsModule::GetUnlockedSkinsCount() const {
    const PetSkinsModuleState& state = const_cast<PetSkinsModule*>(this)->State();
    int count = 0;
    for (const auto& [petId, collection] : state.PetSkinCollection) {
        for (const auto& [skinId, record] : collection.SkinsState) {
            if (record.Level > 0 && IsKnown(skinId)) ++count;
        }
    }
    return count;
}

int PetSkinsModule::GetStarsInSkinCollection(std::string_view petId) const {
    const PetSkinsModuleState& state = const_cast<PetSkinsModule*>(this)->State();
    auto collection = state.PetSkinCollection.find(petId);
    if (collection == state.PetSkinCollection.end()) return 0;
    int stars = 0;
    for (const auto& [skinId, record] : collection->second.SkinsState) {
        if (IsKnown(skinId)) stars += record.Level;
    }
    return stars;
}

const std::vector<PetSkinEffect>& PetSkinsModule::GetSkinCollectionBonuses(std::string_view petId) const {
    if (!_global) return NoEffects();
    const PetSkinsCollection* collection = _global->Find(petId);
    return collection ? collection->CollectionEffects : NoEffects();
}

// Scans all thresholds, so their order does not matter. With 5 giving 1 and 10 giving 2.5, 7
// unlocked skins yield 1 and 10 yield 2.5. The found flag lets a threshold of 0 or below be taken,
// which comparing with the initial bestKey of 0 would miss.
float PetSkinsModule::GetGlobalBonusAppliedStacks(int offset) const {
    if (!_global) return 0;
    const int unlocked = offset + GetUnlockedSkinsCount();
    bool found = false;
    int bestKey = 0;
    float stacks = 0;
    for (const auto& [key, value] : _global->EffectCountPerUnlocked) {
        if (key <= unlocked && (!found || key > bestKey)) {
            found = true;
            bestKey = key;
            stacks = value;
        }
    }
    return stacks;
}

// With no effect configured, the percentage form is used.
std::string PetSkinsModule::GetGlobalBonusAppliedString() const {
    const float stacks = GetGlobalBonusAppliedStacks(0);
    const ModifyingParametersBoosterData* effect = _global ? _global->GlobalCollectionEffect.Get() : nullptr;
    const bool absolute = effect && effect->modificationType == ModificatorType::Abs;
    return StringFormat::Format(absolute ? "{0:0.##}" : "{0:0.##}%", {stacks});
}

bool PetSkinsModule::AddSkinCopy(std::string_view skinId, std::string_view source,
                                 std::optional<RewardWrapper>& compensation, std::int32_t copyCount) {
    (void)source;
    compensation.reset();
    // A negative count would take tokens away. Compensation was cleared above, so a refused call
    // cannot leave an earlier value in it.
    if (copyCount < 1) {
        engine::Log::Error("A skin copy count below 1 for " + std::string(skinId) + ": " +
                           std::to_string(copyCount));
        return false;
    }
    auto found = Skins.find(skinId);
    if (found == Skins.end() || !found->second.Config) {
        engine::Log::Error("No skin config for id: " + std::string(skinId));
        return false;
    }
    const PetSkinWrapper& skin = found->second;
    PetSkinsModuleState& state = State();
    PetSkinState current;
    TryGetPetSkinState(skin.Config->PetId, found->first, current);
    if (current.Level < skin.MaxLvl()) {
        // Tokens may pile up beyond what the remaining levels cost.
        state.PetSkinCollection[skin.Config->PetId].SkinsState[found->first].TokenCount += copyCount;
        state.SetChanged();
        OnStateChanged.Invoke();
        return true;
    }
    // With 3 copies and a compensation count of 50, the caller gets 150 of the resource. Refused
    // input answers false too, so a filled compensation is what shows that something is due; this
    // method does not grant it.
    if (DupeCompensation && DupeCompensation->Resource) {
        const double count = static_cast<double>(copyCount) * DupeCompensation->Count;
        compensation.emplace(*DupeCompensation->Resource, count);
    }
    return false;
}

bool PetSkinsModule::TryUpgradeSkin(const PetSkinWrapper& shown) {
    const std::string skinId(SkinIdOf(shown.Config));
    if (skinId.empty()) return false;
    // The record's values, not the caller's copy, which may be stale.
    const PetSkinWrapper skin = WithRecord(skinId, Skins.find(skinId)->second);
    if (!skin.CanUpgrade()) return false;
    const int cost = skin.TokenCountToNextLvl();
    PetSkinsModuleState& state = State();
    // The record is made here when missing, as when a step that costs 0 is taken by a skin that
    // never held tokens. At level 1 with 12 tokens and a price of 10 in step 1, the record ends at
    // level 2 with 2 tokens, and a worn skin publishes step 1 alone.
    PetSkinState& record = state.PetSkinCollection[skin.Config->PetId].SkinsState[skinId];
    const int oldLevel = record.Level;
    record.Level += 1;
    record.TokenCount -= cost;
    state.SetChanged();
    // Leaving level 0 is what changes the number of unlocked skins. The level has to be raised
    // already, because the callee compares the present count with that count less one.
    if (oldLevel == 0) ApplyGlobalCollectionStep();
    if (skin.Selected && IsEquippedPetById(skin.Config->PetId)) {
        if (_services.BeforeStat) _services.BeforeStat->Publish({});
        // The record is read again because skin still holds the old level; with that, the loop in
        // InflictSkinEffects would end before reaching the new step.
        InflictSkinEffects(WithRecord(skinId, skin), true, record.Level - 1);
        if (_services.AfterStat) _services.AfterStat->Publish({});
    }
    // The listeners come after the record and the stat events, so what they read back is the new
    // level.
    OnStateChanged.Invoke();
    OnSkinUpgrade.Invoke();
    if (_services.FeatureChanged) _services.FeatureChanged->Publish({GameFeature::Pets});
    return true;
}

bool PetSkinsModule::TryEquip(const PetSkinWrapper& shown) {
    const std::string skinId(SkinIdOf(shown.Config));
    if (skinId.empty()) return false;
    const PetSkinWrapper skin = WithRecord(skinId, Skins.find(skinId)->second);
    if (skin.Lvl == 0) return false;
    const std::string& petId = skin.Config->PetId;
    // Has to be read before SelectedSkin is overwritten, or the skin whose effects must be
    // withdrawn would be lost.
    const PetSkinWrapper old = GetSelectedSkin(petId);
    PetSkinsModuleState& state = State();
    state.PetSkinCollection[petId].SelectedSkin = skinId;
    state.SetChanged();
    if (IsEquippedPetById(petId)) {
        if (_services.BeforeStat) _services.BeforeStat->Publish({});
        // Withdrawal and addition share one pair of stat events, so the trade counts as a single
        // change. Choosing the skin already worn takes the same path and ends with the same
        // effects.
        InflictSkinEffects(old, false, 0);
        InflictSkinEffects(skin, true, 0);
        if (_services.AfterStat) _services.AfterStat->Publish({});
    }
    OnStateChanged.Invoke();
    return true;
}

bool PetSkinsModule::CanUpgradePetSkin(std::string_view petId) const {
    for (const PetSkinWrapper& skin : GetSkinsDataFor(petId)) {
        if (skin.CanUpgrade()) return true;
    }
    return false;
}

bool PetSkinsModule::CanUpgradeAnySkin() const {
    for (const auto& [id, known] : Skins) {
        if (known.Config && WithRecord(id, known).CanUpgrade()) return true;
    }
    return false;
}

// Asks the module's own list rather than the equipment, so effects are traded for the pets the
// module has taken into account, even if the equipment has changed since.
bool PetSkinsModule::IsEquippedPetById(std::string_view petId) const {
    return std::any_of(_equippedPets.begin(), _equippedPets.end(),
                       [petId](const auto& pair) { return pair.second == petId; });
}

// Level 3 covers steps 0 to 2, and fromIndex 2 publishes the last of these alone. The second bound
// covers a progression shorter than the level. Removal has to see the same level and stacks as the
// addition did, or the two do not cancel out.
void PetSkinsModule::InflictSkinEffects(const PetSkinWrapper& skin, bool add, int fromIndex) {
    if (!skin.Config) return;
    const std::vector<PetSkinEffect>& steps = skin.Config->LevelProgression;
    for (int i = std::max(fromIndex, 0); i < skin.Lvl && i < static_cast<int>(steps.size()); ++i) {
        const EffectToApply& effect = steps[static_cast<std::size_t>(i)].EffectToApply;
        const BoosterEffectData* booster = effect.Effect.Get();
        if (!booster || booster->IsForEnemies()) continue;
        const float stacks = static_cast<float>(effect.Stacks);
        if (add && _services.ApplyEffect) {
            _services.ApplyEffect->Publish({booster, Faction::Player, stacks, EquipType::None});
        } else if (!add && _services.RemoveEffect) {
            _services.RemoveEffect->Publish({booster, stacks, EquipType::None});
        }
    }
}

// The unlock is already recorded, so offset -1 yields the stacks from before it. With thresholds
// of 5 giving 1 and 10 giving 3, the tenth skin publishes 2 stacks and the ninth publishes
// nothing.
void PetSkinsModule::ApplyGlobalCollectionStep() {
    const ModifyingParametersBoosterData* effect = _global ? _global->GlobalCollectionEffect.Get() : nullptr;
    const float before = GetGlobalBonusAppliedStacks(-1);
    const float after = GetGlobalBonusAppliedStacks(0);
    const float stacks = std::trunc(after - before);
    if (stacks < 1 || !effect) return;
    if (_services.BeforeStat) _services.BeforeStat->Publish({});
    if (_services.ApplyEffect)
        _services.ApplyEffect->Publish({effect, Faction::Player, stacks, EquipType::None});
    if (_services.AfterStat) _services.AfterStat->Publish({});
}

// Slots without a resource are skipped, and without an equipment module the list is empty, so no
// pet counts as equipped.
std::vector<std::pair<EquipType, std::string>> PetSkinsModule::CurrentPets() const {
    std::vector<std::pair<EquipType, std::string>> pets;
    if (!_services.Equipment) return pets;
    for (const auto& [slot, entry] : _services.Equipment->GetPets(false)) {
        if (entry.resource) pets.emplace_back(slot, entry.resource->Id());
    }
    return pets;
}

void PetSkinsModule::Handle() {
    const std::vector<std::pair<EquipType, std::string>> current = CurrentPets();
    auto hasSlot = [](const auto& pairs, EquipType slot) {
        return std::any_of(pairs.begin(), pairs.end(),
                           [slot](const auto& pair) { return pair.first == slot; });
    };
    const bool emptied = std::any_of(_equippedPets.begin(), _equippedPets.end(),
                                     [&](const auto& pair) { return !hasSlot(current, pair.first); });
    const bool filled = std::any_of(current.begin(), current.end(),
                                    [&](const auto& pair) { return !hasSlot(_equippedPets, pair.first); });
    // A change of another slot (a part, a gadget) changes no pet's stats: no stat frame for it.
    if (!emptied && !filled) return;
    if (_services.BeforeStat) _services.BeforeStat->Publish({});
    for (auto it = _equippedPets.begin(); it != _equippedPets.end();) {
        if (hasSlot(current, it->first)) {
            ++it;
            continue;
        }
        // Withdraws the skin worn now. This matches what was applied because TryEquip and
        // TryUpgradeSkin publish their differences while the pet is listed. erase returns the
        // following entry, hence the loop advances by hand.
        InflictSkinEffects(GetSelectedSkin(it->second), false, 0);
        it = _equippedPets.erase(it);
    }
    for (const auto& pair : current) {
        if (hasSlot(_equippedPets, pair.first)) continue;
        InflictSkinEffects(GetSelectedSkin(pair.second), true, 0);
        // Listing the pet along with publishing its effects keeps the next equipment change from
        // applying them a second time.
        _equippedPets.push_back(pair);
    }
    if (_services.AfterStat) _services.AfterStat->Publish({});
}

// Reads the equipment afresh instead of _equippedPets and lists the steps below the skin's level,
// with no events. forEnemies splits the steps, so one step lands in the player's list or in the
// enemies' list, not in both.
void PetSkinsModule::AddStepEffects(std::vector<BoosterEffectInfo>& results, bool forEnemies) const {
    if (!_services.Equipment) return;
    for (const auto& [slot, entry] : _services.Equipment->GetPets(false)) {
        if (!entry.resource) continue;
        const PetSkinWrapper skin = GetSelectedSkin(entry.resource->Id());
        if (!skin.Config) continue;
        const std::vector<PetSkinEffect>& steps = skin.Config->LevelProgression;
        for (int i = 0; i < skin.Lvl && i < static_cast<int>(steps.size()); ++i) {
            const EffectToApply& effect = steps[static_cast<std::size_t>(i)].EffectToApply;
            const BoosterEffectData* booster = effect.Effect.Get();
            if (!booster || booster->IsForEnemies() != forEnemies) continue;
            results.emplace_back(booster, static_cast<float>(effect.Stacks), EquipType::None);
        }
    }
}

void PetSkinsModule::AddEffectsForPlayer(std::vector<BoosterEffectInfo>& results) {
    if (const ModifyingParametersBoosterData* effect =
            _global ? _global->GlobalCollectionEffect.Get() : nullptr) {
        // Lists the whole current bonus, whereas ApplyGlobalCollectionStep publishes the increase
        // from one unlock.
        const float stacks = GetGlobalBonusAppliedStacks(0);
        if (stacks > 0) results.emplace_back(effect, stacks, EquipType::None);
    }
    AddStepEffects(results, false);
}

// The tag is not used: enemies of different tags get the same steps.
void PetSkinsModule::AddEffectsForEnemyByTag(std::vector<BoosterEffectInfo>& results, EnemyTag) {
    AddStepEffects(results, true);
}

void PetSkinsModule::AddEffectsForAlly(std::vector<BoosterEffectInfo>& results, EquipType slot) {
    // The pet the slot holds in the current set, which a side mode's pet may fill: its own bonuses go.
    const std::vector<std::pair<EquipType, std::string>> current = CurrentPets();
    auto held =
        std::find_if(current.begin(), current.end(), [slot](const auto& pair) { return pair.first == slot; });
    if (held == current.end()) return;
    const PetSkinWrapper skin = GetSelectedSkin(held->second);
    if (skin.Config && skin.Config->SkinIsLegendary()) {
        for (const EffectToApply& bonus : skin.Config->LegendarySkinBonuses) {
            if (bonus.Effect)
                results.emplace_back(bonus.Effect.Get(), static_cast<float>(bonus.Stacks), EquipType::None);
        }
    }
    // Stars are summed over the pet's known skins, so levels of skins it does not wear count too.
    // StarsCount is a threshold here, while in a skin's LevelProgression it is a token price. With
    // 4 stars, bonuses at 3 and 4 are added and one at 5 is not.
    const int stars = GetStarsInSkinCollection(held->second);
    for (const PetSkinEffect& bonus : GetSkinCollectionBonuses(held->second)) {
        if (bonus.StarsCount <= stars && bonus.EffectToApply.Effect) {
            results.emplace_back(bonus.EffectToApply.Effect.Get(),
                                 static_cast<float>(bonus.EffectToApply.Stacks), EquipType::None);
        }
    }
}

}  // namespace game
