#pragma once

#include <span>
#include <string>

#include "game/Battle/Units/Unit.h"
#include "game/Data/Units/EnemyTag.h"
#include "game/Utils/Event.h"

namespace game {

class UnitEffectPlayer;
struct BoosterEffectInfo;
struct EnemyBoosterData;
struct EnemyCharacteristics;
class IUnitAnimator;
class SpawnPoint;

// An enemy unit (an enemy, a boss, a battle pet or a summoned ally) as the battle's registry, effects,
// weapons, damage areas and drops see it; `Enemy` is its one kind. Main thread only.
class IEnemy : public Unit {
public:
    // Raised once, when the unit dies.
    Event<IEnemy&> OnDead;
    // Raised once per life when its spawn has played (bosses are filed as bosses from then on); not for a
    // life that ends sooner.
    Event<IEnemy&> OnSpawn;

    virtual EnemyTag Tag() const = 0;
    // The effect player on the unit or one of its parts, or null.
    virtual UnitEffectPlayer* EffectPlayer() const = 0;
    virtual const EnemyCharacteristics& Characteristics() const = 0;
    // The stage-booster row the unit was spawned with (zero for a unit spawned without one).
    virtual const EnemyBoosterData& GetUpgradeConfig() const = 0;
    // The knock-back slow-down's factor on its movement speed (1 when not slowed).
    virtual float MoveModifier() const = 0;
    // The id of its row in the enemies' progression table; empty for the object's name.
    virtual const std::string& EnemyProgressionConfigId() const = 0;
    // A spawned unit of this template is instantiated rather than pooled.
    virtual bool DisablePooling() const = 0;
    virtual bool IsInitialized() const = 0;
    // Builds the unit for a new life; see Enemy::Initialize.
    virtual void Initialize() = 0;
    // As the spawners ask: Initialize, then the given effects in order, then the unit joins `point` (none:
    // no point); `upgradeConfig` holds the wave's stage-booster values.
    virtual void Initialize(SpawnPoint* point, std::span<const BoosterEffectInfo> effects,
                            const EnemyBoosterData& upgradeConfig) = 0;
    // Kills the unit at once with the brutal effect; nothing for a dead one.
    virtual void Explode(bool byPlayerRevive) = 0;
    // Blown apart by the player's revive: dies, reported as killed by the revive.
    virtual void ExplodeByRevive() = 0;
    // The explosion's visuals: the hidden list off, then the shown list on.
    virtual void SwapVisualsOnExplosion() = 0;
    // True while any effect on the unit is a state booster.
    virtual bool IsAffectedByStateBooster() const = 0;
    virtual void UpdateStateBoosterStatus() = 0;
    // The skeletal animator, or null (an instanced one among them).
    virtual IUnitAnimator* SkeletalAnimator() const = 0;

protected:
    IEnemy() = default;
};

}  // namespace game
