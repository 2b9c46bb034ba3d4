#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/messaging/DisposableBag.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/scene/Ref.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Units/AI/Pets/SummonedAllyEvents.h"
#include "game/Units/EffectsProviders/BoosterEffectInfo.h"
#include "game/Units/UnitEvents.h"

namespace engine {
class Container;
}

namespace game {

class Enemy;
class EnemiesContainer;
class IAllyEffectsProvider;
class ObjectPool;
class SpawnPoint;
class Unit;

// The units that fight for the player in one battle scene: the units of spawn-unit skills, with the
// equipment slot they come from. It reports the damage they deal by slot. Main thread only.
class PlayerSummonedAlliesController {
public:
    // `pool` may be null (units are then copied from their templates through `resolver`).
    PlayerSummonedAlliesController(ObjectPool* pool, engine::Container& resolver,
                                   EnemiesContainer& enemiesContainer,
                                   std::vector<IAllyEffectsProvider*> allyEffectsProviders,
                                   engine::IPublisher<TemporaryAllySpawnEvent>& temporaryAllySpawnPublisher,
                                   engine::ISubscriber<DamageReceiveEvent>& damageReceived,
                                   engine::IPublisher<PlayerSummonDamageDealtEvent>& summonDamage);
    ~PlayerSummonedAlliesController();

    // A unit of `unitTemplate` on a random free point of its tag around the player at `around`, registered
    // and announced, with the allies' effects for `source` added to `effects`; (null, null) when no point
    // is free. The caller initialises the unit.
    std::pair<Enemy*, SpawnPoint*> SpawnUnitFromActiveSkill(EquipType source, const Enemy& unitTemplate,
                                                            std::vector<BoosterEffectInfo>& effects,
                                                            const engine::Vector3& around);
    // Forgets a skill unit; nothing when it is not held.
    void Remove(const Enemy& unit);
    // The held units in order, the dead ones included.
    std::vector<Enemy*> GetAvailableAllies() const;
    void Dispose();

private:
    void OnDamage(const DamageReceiveEvent& e);

    ObjectPool* _pool;
    engine::Container& _resolver;
    EnemiesContainer& _enemiesContainer;
    engine::DisposableBag _subs;
    std::vector<IAllyEffectsProvider*> _allyEffectsProviders;
    engine::IPublisher<TemporaryAllySpawnEvent>& _temporaryAllySpawnPublisher;
    engine::IPublisher<PlayerSummonDamageDealtEvent>& _summonDamage;
    std::vector<std::pair<EquipType, engine::Ref<Enemy>>> _allies;
};

}  // namespace game
