#pragma once

#include <cmath>
#include <vector>

#include "engine/di/Container.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/random/Random.h"
#include "game/Battle/Enemies/AI/States/BaseEnemyAIState.h"
#include "game/Battle/Enemies/AI/States/IMoveAIState.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Units/EnemyTag.h"
#include "game/Data/Units/Faction.h"
#include "game/Utils/CollectionUtils.h"
#include "game/Utils/VectorUtils.h"

namespace game {

// The movement base of battle pets: it picks a target for the pet's main weapon among the units the
// pet's faction may attack, every distance measured from the player, and keeps it until it dies or
// strays beyond MaxTargetDistance. Allies take a boss (or what IsPriorityEnemy names) first.
template <class T>
class SelectRandomTargetInRangeMovementAiState : public BaseEnemyAIState<T>, public IMoveAIState {
public:
    SelectRandomTargetInRangeMovementAiState(Enemy& e, const T& data, EnemiesContainer& enemiesContainer)
        : BaseEnemyAIState<T>(e, data), EnemiesContainer(enemiesContainer), Player(e.Player()) {}

    // The pet's search range for its main weapon, from the player.
    float SearchTargetRange() const {
        return this->_e.Parameters().GetSearchTargetRange(this->_e.MainWeaponData(), EquipType::MainWeapon,
                                                          0);
    }
    Unit* CurrentTarget() const {
        Weapon* weapon = this->_e.MainWeapon();
        return weapon ? weapon->Target() : nullptr;
    }
    engine::Vector3 GetPlayerPosition() const {
        return Player ? Player->Transform().Position() : engine::Vector3(0, 0, 0);
    }
    // Horizontal distance from the player.
    float DistanceTo(const Unit& unit) const {
        const engine::Vector3 at = const_cast<Unit&>(unit).Transform().Position();
        const engine::Vector3 player = GetPlayerPosition();
        return VectorUtils::FastXZDist(at, player);
    }

    engine::Vector3 Forward() const { return this->_e.Transform().Forward(); }
    // From the pet to its current target's hit point (its position without one); zero without a target.
    engine::Vector3 TowardsTarget() const {
        Unit* target = CurrentTarget();
        if (!target) return engine::Vector3(0, 0, 0);
        engine::Transform* hitPoint = target->HitPoint();
        return (hitPoint ? hitPoint->Position() : target->Transform().Position()) -
               this->_e.Transform().Position();
    }

    bool NeedToFindNewTarget() const {
        Unit* target = CurrentTarget();
        if (!target || !target->IsAlive()) return true;
        return DistanceTo(*target) > MaxTargetDistance();
    }
    void UpdateTarget() {
        if (!NeedToFindNewTarget()) return;
        if (Weapon* weapon = this->_e.MainWeapon()) weapon->SetTarget(FindRandomTarget());
    }
    void ClearTarget() {
        if (Weapon* weapon = this->_e.MainWeapon()) weapon->SetTarget(nullptr);
    }

protected:
    virtual bool IsPriorityEnemy(const Unit& unit) const {
        const auto* enemy = dynamic_cast<const Enemy*>(&unit);
        return enemy && enemy->Tag() == EnemyTag::Boss;
    }
    // Boss or Elite, for the pets that hunt both.
    static bool IsBossOrElite(const Unit& unit) {
        const auto* enemy = dynamic_cast<const Enemy*>(&unit);
        return enemy && (enemy->Tag() == EnemyTag::Boss || enemy->Tag() == EnemyTag::Elite);
    }
    bool IsSelectable(Unit* unit, float range) const {
        return unit && unit->IsAlive() && unit->IsCanBeTarget() && DistanceTo(*unit) <= range;
    }
    // The registry's targets of the pet's faction, into the state's reused buffer.
    std::vector<Unit*>& CopyTargets() {
        _targets.clear();
        for (Unit* unit : EnemiesContainer.EnumerateTargetsByOwnerFaction(this->_e.Faction()))
            _targets.push_back(unit);
        return _targets;
    }
    virtual Unit* FindRandomTarget() {
        const float range = SearchTargetRange();
        std::vector<Unit*>& targets = CopyTargets();
        if (this->_e.Faction() == Faction::Allies) {
            for (Unit* unit : targets) {
                if (IsPriorityEnemy(*unit) && IsSelectable(unit, range)) return unit;
            }
        }
        CollectionUtils::Shuffle(targets);
        for (Unit* unit : targets) {
            if (IsSelectable(unit, range)) return unit;
        }
        return nullptr;
    }
    virtual float MaxTargetDistance() const { return SearchTargetRange(); }

    // The nearest navigable point to `point`; the point itself without a navigation system or graph.
    engine::Vector3 NearestNavigable(const engine::Vector3& point) const {
        engine::Container* resolver = this->_e.Resolver();
        auto* navigation = resolver ? resolver->TryResolve<engine::NavigationSystem>() : nullptr;
        if (!navigation) return point;
        const engine::NearestNode nearest = navigation->GetNearest(point);
        return nearest.IsValid() ? nearest.position : point;
    }
    // A random horizontal unit direction (uniform angle).
    static engine::Vector3 RandomHorizontalDirection() {
        const float angle = engine::Random::Range(0.0f, 6.2831853f);
        return engine::Vector3(std::cos(angle), 0, std::sin(angle));
    }

    // MoveSpeed x the enemy's speed multiplier x its knock-back modifier.
    float NormalSpeed() const {
        return this->_e.Parameters().MoveSpeed() * this->_e.SpeedMultiplier() * this->_e.moveModifier;
    }

    game::EnemiesContainer& EnemiesContainer;
    IPlayer* Player;

private:
    std::vector<Unit*> _targets;
};

}  // namespace game
