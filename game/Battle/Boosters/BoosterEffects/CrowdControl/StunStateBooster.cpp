/*
 * Holds an enemy still by zeroing its animator and navigation speeds and disabling its main weapon
 * on entry, and undoes this on exit. The animator speeds come back from values saved on entry,
 * while the navigation speed is worked out afresh. Animator, weapon and agent are each optional
 * and handled on their own.
 */
#include "game/Battle/Boosters/BoosterEffects/CrowdControl/StunStateBooster.h"

#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Boosters/BoosterEffects/CrowdControl/IEnemySpeedMultiplier.h"
#include "game/Battle/Units/IEnemy.h"
#include "game/Battle/Units/IUnitAnimator.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Data/Units/UnitCharacteristics.h"

namespace game {

namespace {

engine::NavigationAgent* AgentOf(IEnemy& enemy) {
    return enemy.GetObject().GetComponent<engine::NavigationAgent>();
}

}  // namespace

void StunStateBooster::OnEnter(Unit* unit) {
    auto* enemy = dynamic_cast<IEnemy*>(unit);
    if (!enemy) return;
    const auto* multiplier = dynamic_cast<const IEnemySpeedMultiplier*>(enemy);
    // Read once on entry and kept for OnExit, where it is one factor of the restored navigation
    // speed.
    _speedMultiplier = multiplier ? multiplier->SpeedMultiplier() : 1.0f;
    if (IUnitAnimator* animator = enemy->SkeletalAnimator()) {
        // Both speeds must be read before they are zeroed; the other way round, OnExit would
        // restore 0.
        _startMoveSpeed = animator->MoveSpeed();
        _startAttackSpeed = animator->AttackSpeed();
        animator->SetMoveSpeed(0);
        animator->SetAttackSpeed(0);
        if (EffectData().PlayDanceAnimation) animator->PlayDanceAnimation(true).Forget();
    }
    if (Weapon* weapon = enemy->MainWeapon()) weapon->SetIsEnable(false);
    if (engine::NavigationAgent* agent = AgentOf(*enemy)) agent->SetMaxSpeed(0);
}

void StunStateBooster::OnExit(Unit* unit) {
    auto* enemy = dynamic_cast<IEnemy*>(unit);
    if (!enemy) return;
    if (IUnitAnimator* animator = enemy->SkeletalAnimator()) {
        animator->SetMoveSpeed(_startMoveSpeed);
        animator->SetAttackSpeed(_startAttackSpeed);
        if (EffectData().PlayDanceAnimation) animator->PlayDanceAnimation(false).Forget();
    }
    Weapon* weapon = enemy->MainWeapon();
    if (weapon) weapon->SetIsEnable(true);
    // The parameters are read now, so a change made during the stun counts. A MoveModifier of 0.5,
    // a MoveSpeed of 4 and a saved factor of 1.5 give 3.
    if (engine::NavigationAgent* agent = AgentOf(*enemy))
        agent->SetMaxSpeed(enemy->MoveModifier() * (enemy->Parameters().MoveSpeed() * _speedMultiplier));
    if (weapon) weapon->DisableAttacking();
}

}  // namespace game
