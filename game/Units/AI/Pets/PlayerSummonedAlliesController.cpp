/*
 * Spawns units for active skills, remembers each with its equipment slot, and turns the damage
 * they deal into messages by slot. SpawnUnitFromActiveSkill adds to _allies, which OnDamage,
 * GetAvailableAllies and Remove then search; Dispose empties it and ends the damage subscription.
 * The list holds scene references and does not own the units, so one whose object is gone reads as
 * null and is passed over.
 */
#include "game/Units/AI/Pets/PlayerSummonedAlliesController.h"

#include <algorithm>
#include <limits>

#include "engine/di/Container.h"
#include "engine/di_scene/SceneInjection.h"
#include "game/Levels/EnemiesContainer.h"
#include "game/Levels/SpawnPoint.h"
#include "game/Units/EffectsProviders/IAllyEffectsProvider.h"
#include "game/Units/Enemies/Enemy.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

PlayerSummonedAlliesController::PlayerSummonedAlliesController(
    ObjectPool* pool, engine::Container& resolver, EnemiesContainer& enemiesContainer,
    std::vector<IAllyEffectsProvider*> allyEffectsProviders,
    engine::IPublisher<TemporaryAllySpawnEvent>& temporaryAllySpawnPublisher,
    engine::ISubscriber<DamageReceiveEvent>& damageReceived,
    engine::IPublisher<PlayerSummonDamageDealtEvent>& summonDamage)
    : _pool(pool),
      _resolver(resolver),
      _enemiesContainer(enemiesContainer),
      _allyEffectsProviders(std::move(allyEffectsProviders)),
      _temporaryAllySpawnPublisher(temporaryAllySpawnPublisher),
      _summonDamage(summonDamage) {
    // Subscribing comes after the members are initialised, since the callback uses them through
    // this. It must end before the object does, which the destructor ensures through Dispose.
    _subs.Add(damageReceived.Subscribe([this](const DamageReceiveEvent& e) { OnDamage(e); }));
}

PlayerSummonedAlliesController::~PlayerSummonedAlliesController() {
    Dispose();
}

std::pair<Enemy*, SpawnPoint*> PlayerSummonedAlliesController::SpawnUnitFromActiveSkill(
    EquipType source, const Enemy& unitTemplate, std::vector<BoosterEffectInfo>& effects,
    const engine::Vector3& around) {
    // The radius is the largest 32-bit integer, about 2.1 billion, so distance from the player in
    // practice excludes no point.
    SpawnPoint* point = SpawnPoint::RandomPointInRadius(
        unitTemplate.Tag(), around, static_cast<float>(std::numeric_limits<std::int32_t>::max()), 0, false);
    // Leaves before a unit is made or a provider is asked, so effects is unchanged on this path.
    if (!point) return {nullptr, nullptr};
    const engine::Vector3 at = point->GetTransform().Position();
    Enemy* unit = nullptr;
    // A template can opt out of pooling; it is then copied through the container, just as when
    // there is no pool.
    if (unitTemplate.disablePooling || !_pool) {
        unit = &engine::Instantiate(_resolver, unitTemplate, nullptr, false);
        unit->GetTransform().SetPositionAndRotation(at, engine::Quaternion());
    } else {
        unit = &_pool->Get<Enemy>(&unitTemplate, nullptr, true);
        unit->GetTransform().SetPosition(at);
    }
    // Providers append to the caller's list in their stored order, behind whatever it already
    // holds.
    for (IAllyEffectsProvider* provider : _allyEffectsProviders) provider->AddEffectsForAlly(effects, source);
    // Recorded before the announcement, so a handler of the spawn event that asks for the
    // available allies finds the new unit. The caller has not initialised it at that point.
    _allies.emplace_back(source, engine::Ref<Enemy>(unit));
    _enemiesContainer.TryAddEnemy(*unit);
    _temporaryAllySpawnPublisher.Publish(TemporaryAllySpawnEvent{unit});
    return {unit, point};
}

void PlayerSummonedAlliesController::Remove(const Enemy& unit) {
    // Units are matched by address; a reference that reads as null cannot match.
    const auto found = std::find_if(_allies.begin(), _allies.end(),
                                    [&](const auto& entry) { return entry.second.Get() == &unit; });
    if (found != _allies.end()) _allies.erase(found);
}

std::vector<Enemy*> PlayerSummonedAlliesController::GetAvailableAllies() const {
    std::vector<Enemy*> units;
    for (const auto& [slot, unit] : _allies) {
        // Null means that the scene object is gone, not that the unit has died.
        if (Enemy* alive = unit.Get()) units.push_back(alive);
    }
    return units;
}

void PlayerSummonedAlliesController::OnDamage(const DamageReceiveEvent& e) {
    if (!e.DamageSource) return;
    for (const auto& [slot, unit] : _allies) {
        Enemy* ally = unit.Get();
        // Damage from a unit that has died since is not reported. Nothing is summed here: two
        // units of one slot publish separate messages carrying the same slot.
        if (ally && ally == e.DamageSource && ally->IsAlive())
            _summonDamage.Publish(PlayerSummonDamageDealtEvent{slot, e.UnclampedDamage});
    }
}

// The destructor calls this again after an explicit Dispose, so both steps have to bear
// repetition.
void PlayerSummonedAlliesController::Dispose() {
    _subs.Dispose();
    _allies.clear();
}

}  // namespace game
