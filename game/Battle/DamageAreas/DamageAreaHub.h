#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Data/Units/Faction.h"
#include "game/Utils/Event.h"

namespace game {

class DamageArea;
class IEnemy;
class EnemiesContainer;
class LazyPlayer;
class Unit;

// Hurts (or, with a negative damage, heals) every unit of the chosen factions standing in its zones, at
// a fixed rate while it exists. Its zones are the DamageArea components of its active children (its own
// object included), collected when it is created.
class DamageAreaHub : public engine::Component, public engine::Injectable<DamageAreaHub> {
public:
    static constexpr std::string_view TypeName = "DamageAreaHub";
    // The source and the damage tag of every hit a hub deals.
    static constexpr std::string_view DamageAreaHubSourceName = "DamageHub";

    // Both may be missing: a hub without unit lists damages nothing.
    void Inject(LazyPlayer* player, EnemiesContainer* enemiesContainer) {
        Player = player;
        _enemiesContainer = enemiesContainer;
    }

    // Raised after each unit the hub hurt or healed (also for 0), with the damage dealt.
    Event<Unit&, float> OnDealDamage;
    void SetCritical(bool critical) { _isCritical = critical; }
    float Timer = 0;

    void Awake() override;
    void Update() override { CheckAttack(); }

    template <class V>
    void Visit(V& v) {
        v("_canDamageFactions", _canDamageFactions);
        v("_canDamagePlayer", _canDamagePlayer);
        v("_canDamageEnemy", _canDamageEnemy);
        v("_canDamageOthers", _canDamageOthers);
        v("_attacksPerSecond", _attacksPerSecond);
        v("_damage", _damage);
        v("scaleDamageByAWB", scaleDamageByAWB);
    }

protected:
    virtual void CheckAttack();
    // False stops the walk over the remaining areas for this unit.
    virtual bool TryDamageUnit(Unit& unit, DamageArea& area, const engine::Vector3& pos);
    virtual void InvokeOnDealDamage(Unit& unit, float damage);
    virtual bool IsInArea(DamageArea& area, const engine::Vector3& pos);

    // Damages every unit of the chosen lists inside the areas.
    void DamageEverythingPossible();
    bool Lists(Faction faction) const;
    const std::vector<DamageArea*>& Areas() const { return _areas; }

    LazyPlayer* Player = nullptr;
    EnemiesContainer* _enemiesContainer = nullptr;
    std::vector<Faction> _canDamageFactions;
    bool _canDamagePlayer = false;
    bool _canDamageEnemy = false;
    bool _canDamageOthers = false;
    float _attacksPerSecond = 1;
    int _damage = 0;
    bool scaleDamageByAWB = false;
    bool _isCritical = false;

private:
    void DamageList(std::span<IEnemy* const> list);
    void DamageAt(Unit& unit, const engine::Vector3& pos);

    std::vector<DamageArea*> _areas;
    // The snapshot of a list, reused.
    std::vector<engine::Ref<Unit>> _snapshot;
};

}  // namespace game
