/*
 * Spawns the player's allies and keeps track of them: equipped pets, units summoned by active
 * skills, and temporary pets with a time limit. The first two share one list keyed by slot.
 * Temporary pets have their own list, in which each holds an index into the battle run data, where
 * its effects and remaining time live. Tick expires them, and OnDamage uses both lists to credit
 * damage to the ally that dealt it. Adding or erasing run data entries elsewhere would break the
 * indexes.
 */
#include "game/Battle/Enemies/AI/Pets/PlayerSummonedAlliesController.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/math/Quaternions.h"
#include "engine/random/Random.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/SpawnPoint.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Booster/EffectsProviders/IAllyEffectsProvider.h"
#include "game/Data/Idle/EnemyProgressionConfig.h"
#include "game/Progress/Pets/PetController.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

namespace {

// Spawn points are searched without an outer limit.
constexpr float NoRadiusLimit = 2147483648.0f;
constexpr std::string_view NoPetPointError = "No pet spawn point found";

const Enemy* EnemyOf(const engine::SceneObject* petTemplate) {
    return petTemplate ? petTemplate->GetComponent<Enemy>() : nullptr;
}

// Turns about the vertical axis only, so units stay upright.
engine::Quaternion RandomTurn() {
    return engine::Euler(0, engine::Random::Range(0.0f, 360.0f), 0);
}

}  // namespace

PlayerSummonedAlliesController::PlayerSummonedAlliesController(
    ObjectPool* pool, engine::Container& resolver, EnemiesContainer& enemiesContainer,
    PetController* petController, std::vector<IAllyEffectsProvider*> allyEffectsProviders,
    BattleRunData* battleRunData, engine::IPublisher<TemporaryAllySpawnEvent>& temporaryAllySpawnPublisher,
    ILocalizationManager* localizationManager, engine::ISubscriber<DamageReceiveEvent>& damageReceived,
    engine::IPublisher<PlayerSummonDamageDealtEvent>& summonDamage,
    engine::IPublisher<TemporaryPetDamageDealtEvent>& temporaryPetDamage)
    : _pool(pool),
      _resolver(resolver),
      _enemiesContainer(enemiesContainer),
      _petController(petController),
      _allyEffectsProviders(std::move(allyEffectsProviders)),
      _battleRunData(battleRunData),
      _temporaryAllySpawnPublisher(temporaryAllySpawnPublisher),
      _localizationManager(localizationManager),
      _summonDamage(summonDamage),
      _temporaryPetDamage(temporaryPetDamage) {
    _subs.Add(damageReceived.Subscribe([this](const DamageReceiveEvent& e) { OnDamage(e); }));
}

PlayerSummonedAlliesController::~PlayerSummonedAlliesController() {
    // Ends the damage subscription, whose handler captures this object.
    Dispose();
}

// Without a player, the search for spawn points centres on the world origin.
engine::Vector3 PlayerSummonedAlliesController::PlayerPosition() const {
    IPlayer* player = _resolver.TryResolve<IPlayer>();
    return player ? player->Transform().Position() : engine::Vector3(0, 0, 0);
}

// The unit comes from the pool unless its template forbids pooling or there is no pool. It is
// neither placed nor initialized here; that is left to the callers.
Enemy* PlayerSummonedAlliesController::TakeUnit(const Enemy& unitTemplate) {
    if (unitTemplate.disablePooling || !_pool)
        return &engine::Instantiate(_resolver, unitTemplate, nullptr, false);
    return &_pool->Get<Enemy>(&unitTemplate, nullptr, true);
}

void PlayerSummonedAlliesController::SpawnPets() {
    if (!_petController) return;
    for (const PetInfoWrapper& pet : _petController->GetPetsInEquipment(false)) {
        const Enemy* unitTemplate = EnemyOf(pet.Template);
        if (!unitTemplate) {
            engine::Log::Error("Pet " + (pet.Config ? pet.Config->Id() : std::string()) +
                               " has no unit template");
            continue;
        }
        // The point is sought before a unit is taken, so a failed search leaves no unit without a
        // place. The remaining pets still spawn.
        SpawnPoint* point =
            SpawnPoint::RandomPointInRadius(unitTemplate->Tag(), PlayerPosition(), NoRadiusLimit, 0, false);
        if (!point) {
            engine::Log::Error(NoPetPointError);
            continue;
        }
        Enemy* unit = TakeUnit(*unitTemplate);
        const EquipType slot = pet.Slot();
        std::vector<BoosterEffectInfo> effects;
        // One branch is a temporary, so the conditional yields a temporary list, which the const
        // reference keeps alive to the end of the loop body.
        const auto& levels =
            pet.Config ? pet.Config->characteristics.LevelProgression : std::vector<PetLevelData>();
        // A pet in a slot fights at least at its first level (a starting set's copy was never raised).
        const int levelIndex = std::max(1, pet.Lvl()) - 1;
        // Levels 0 and 1 both read row 0, and level 3 reads row 2. A level beyond the table adds
        // no stats, but the pet still spawns.
        if (levelIndex >= 0 && levelIndex < static_cast<int>(levels.size())) {
            for (const EffectToApply& stat : levels[static_cast<std::size_t>(levelIndex)].ActiveStats)
                effects.emplace_back(stat.Effect.Get(), static_cast<float>(stat.Stacks), EquipType::None);
        }
        // Providers append to the level's stats, and this must come before Initialize receives the
        // list.
        for (IAllyEffectsProvider* provider : _allyEffectsProviders)
            provider->AddEffectsForAlly(effects, slot);
        unit->GetTransform().SetPositionAndRotation(point->GetTransform().Position(), RandomTurn());
        unit->Initialize(point, effects, EnemyBoosterData{});
        _allies.emplace_back(slot, engine::Ref<Enemy>(unit));
    }
}

// Puts the pet of an existing run data entry on the field. On false no unit was taken and the
// entry is still there, so the caller has to remove it. A template without an Enemy component
// fails the same way as a missing point.
bool PlayerSummonedAlliesController::SpawnTemporary(std::size_t index) {
    TemporaryPetBattleRunData& entry = _battleRunData->TemporaryPets[index];
    const Enemy* unitTemplate = EnemyOf(entry.PetTemplate);
    SpawnPoint* point = unitTemplate ? SpawnPoint::RandomPointInRadius(EnemyTag::Pet, PlayerPosition(),
                                                                       NoRadiusLimit, 0, true)
                                     : nullptr;
    if (!point) {
        engine::Log::Error(NoPetPointError);
        return false;
    }
    Enemy* unit = TakeUnit(*unitTemplate);
    unit->GetTransform().SetPositionAndRotation(point->GetTransform().Position(), RandomTurn());
    unit->Initialize(point, entry.StartEffects, EnemyBoosterData{});
    _temporaryPets.push_back(TemporaryPet{engine::Ref<Enemy>(unit), index});
    // Published once the pet is listed, so a subscriber that asks GetAvailableAllies already finds
    // it.
    _temporaryAllySpawnPublisher.Publish(TemporaryAllySpawnEvent{unit});
    return true;
}

bool PlayerSummonedAlliesController::SpawnTemporaryPet(std::vector<BoosterEffectInfo> effects,
                                                       const engine::SceneObject* petTemplate,
                                                       const TemporaryPetGrant& grant) {
    if (!_battleRunData) return false;
    PetUIData ui;
    ui.Name = _localizationManager ? grant.Pet.GetPetName(*_localizationManager) : std::string();
    ui.Level = grant.Level;
    ui.MaxLevel = grant.Pet.MaxLvl();
    ui.Sprite = grant.Icon;
    // Placed as the last entry; taken back when the pet finds no point.
    _battleRunData->TemporaryPets.emplace_back(std::move(effects), petTemplate, std::move(ui), grant.Seconds);
    const std::size_t index = _battleRunData->TemporaryPets.size() - 1;
    if (SpawnTemporary(index)) return true;
    // The pet is listed only on success, so no index refers to this last entry and none needs
    // shifting.
    _battleRunData->TemporaryPets.pop_back();
    return false;
}

void PlayerSummonedAlliesController::SpawnTemporaryPets() {
    if (!_battleRunData) return;
    // Runs from the back so that erasing a failed entry does not move those still to come. If
    // entry 1 of 3 fails, the pet already spawned from entry 2 shifts to index 1, and entry 0 is
    // next.
    for (std::size_t i = _battleRunData->TemporaryPets.size(); i-- > 0;) {
        if (!SpawnTemporary(i)) EraseTemporaryEntry(i);
    }
}

void PlayerSummonedAlliesController::EraseTemporaryEntry(std::size_t index) {
    auto& entries = _battleRunData->TemporaryPets;
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
    // The pets on the field keep pointing at their own entries.
    for (TemporaryPet& pet : _temporaryPets) {
        // After erasing entry 1, pets at 2 and 3 move to 1 and 2, while a pet at 0 stays. A pet at
        // the erased index itself would be left pointing at a neighbour, so Tick takes it off the
        // list first.
        if (pet.Index > index) --pet.Index;
    }
}

void PlayerSummonedAlliesController::Tick() {
    if (!_battleRunData) return;
    const float deltaTime = static_cast<float>(engine::Time::DeltaTime());
    for (std::size_t i = _temporaryPets.size(); i-- > 0;) {
        const std::size_t index = _temporaryPets[i].Index;
        TemporaryPetBattleRunData& entry = _battleRunData->TemporaryPets[index];
        // The time left is stored in the run data, so a pet spawned again from its entry goes on
        // with what remains rather than with the full time.
        entry.Duration -= deltaTime;
        if (entry.Duration > 0) continue;
        // The unit and index are copied out before the erasures, which invalidate both the list
        // element and the entry reference. Both records are gone before the explosion, so code it
        // runs finds no trace of the expired pet. A unit that has already vanished still has its
        // entry removed here.
        Enemy* unit = _temporaryPets[i].Unit.Get();
        _temporaryPets.erase(_temporaryPets.begin() + static_cast<std::ptrdiff_t>(i));
        EraseTemporaryEntry(index);
        if (unit) unit->Explode(false);
    }
}

// Places and lists the unit but does not initialize it. The providers' effects are appended to the
// caller's own list, and the spawn point is returned with the unit. Without a point the result is
// a pair of nulls and the effects stay unchanged. The skill's unit must really be an Enemy, as the
// cast is unchecked.
std::pair<IEnemy*, SpawnPoint*> PlayerSummonedAlliesController::SpawnUnitFromActiveSkill(
    EquipType source, const IEnemy& skillUnit, std::vector<BoosterEffectInfo>& effects,
    const engine::Vector3& around) {
    const auto& unitTemplate = static_cast<const Enemy&>(skillUnit);
    SpawnPoint* point = SpawnPoint::RandomPointInRadius(unitTemplate.Tag(), around, NoRadiusLimit, 0, false);
    if (!point) return {nullptr, nullptr};
    const engine::Vector3 at = point->GetTransform().Position();
    Enemy* unit = TakeUnit(unitTemplate);
    if (unitTemplate.disablePooling || !_pool) {
        unit->GetTransform().SetPositionAndRotation(at, engine::Quaternion());
    } else {
        // A pooled unit keeps the rotation it came with; only its position is set.
        unit->GetTransform().SetPosition(at);
    }
    for (IAllyEffectsProvider* provider : _allyEffectsProviders) provider->AddEffectsForAlly(effects, source);
    _allies.emplace_back(source, engine::Ref<Enemy>(unit));
    _enemiesContainer.TryAddEnemy(*unit);
    _temporaryAllySpawnPublisher.Publish(TemporaryAllySpawnEvent{unit});
    return {unit, point};
}

// Compares by address and looks only at equipped and skill allies, not at temporary pets. An
// unknown unit is ignored.
void PlayerSummonedAlliesController::Remove(const IEnemy& unit) {
    const auto found = std::find_if(_allies.begin(), _allies.end(),
                                    [&](const auto& entry) { return entry.second.Get() == &unit; });
    if (found != _allies.end()) _allies.erase(found);
}

// Skips units whose object is gone, but does not ask IsAlive, so a dead unit whose object remains
// is still returned. Temporary pets come last.
std::vector<Enemy*> PlayerSummonedAlliesController::GetAvailableAllies() const {
    std::vector<Enemy*> units;
    for (const auto& [slot, unit] : _allies) {
        if (Enemy* alive = unit.Get()) units.push_back(alive);
    }
    for (const TemporaryPet& pet : _temporaryPets) {
        if (Enemy* alive = pet.Unit.Get()) units.push_back(alive);
    }
    return units;
}

// Unlike GetAvailableAllies, this keeps pets whose object is gone, with a null unit. The data
// pointers lead into the run data and hold only until an entry is added or erased.
std::vector<std::pair<Enemy*, const TemporaryPetBattleRunData*>>
PlayerSummonedAlliesController::TemporaryPets() const {
    std::vector<std::pair<Enemy*, const TemporaryPetBattleRunData*>> pets;
    if (!_battleRunData) return pets;
    for (const TemporaryPet& pet : _temporaryPets)
        pets.emplace_back(pet.Unit.Get(), &_battleRunData->TemporaryPets[pet.Index]);
    return pets;
}

// Credits damage to the living ally that dealt it. Temporary pets are checked first and end the
// search, so their damage is not also reported under a slot. Damage without a source, or from a
// unit no longer alive, is not reported.
void PlayerSummonedAlliesController::OnDamage(const DamageReceiveEvent& e) {
    if (!e.DamageSource) return;
    if (_battleRunData) {
        for (const TemporaryPet& pet : _temporaryPets) {
            Enemy* unit = pet.Unit.Get();
            if (unit && unit == e.DamageSource && unit->IsAlive()) {
                // The event points into the run data entry, so a subscriber that needs the details
                // later has to copy them.
                _temporaryPetDamage.Publish(TemporaryPetDamageDealtEvent{
                    &_battleRunData->TemporaryPets[pet.Index].UIData, e.UnclampedDamage});
                return;
            }
        }
    }
    for (const auto& [slot, unit] : _allies) {
        Enemy* ally = unit.Get();
        if (ally && ally == e.DamageSource && ally->IsAlive())
            _summonDamage.Publish(PlayerSummonDamageDealtEvent{slot, e.UnclampedDamage});
    }
}

void PlayerSummonedAlliesController::Dispose() {
    // Unsubscribes before the lists are emptied. The units themselves and the run data entries are
    // left as they are.
    _subs.Dispose();
    _allies.clear();
    _temporaryPets.clear();
}

}  // namespace game
