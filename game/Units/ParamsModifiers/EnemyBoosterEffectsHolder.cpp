/*
 * Adds the enemy's own reporting to the base effect holder. Each add or remove runs the base step
 * first, then sets the animator speed from the current move speed, and last tells the enemy and
 * publishes on a channel that exists only if someone has asked for it. Between Dispose and Restart
 * the speed still follows changes, but nothing is reported.
 */
#include "game/Units/ParamsModifiers/EnemyBoosterEffectsHolder.h"

#include "game/LocationObjects/Booster/BoosterEffects/Abstractions/BoosterEffect.h"
#include "game/LocationObjects/Booster/BoosterEffects/Abstractions/BoosterEffectInterfaces.h"
#include "game/Units/Enemies/Enemy.h"
#include "game/Units/EnemyAnimator.h"
#include "game/Units/Players/UnitParameters.h"

namespace game {

EnemyBoosterEffectsHolder::EnemyBoosterEffectsHolder(Enemy& enemy, engine::Container& container,
                                                     const engine::EventFactory& channels)
    : BoosterEffectsHolder(container), _enemy(enemy), _channels(&channels) {}

void EnemyBoosterEffectsHolder::Dispose() {
    // Set before the base class clears, so that any OnRemove the clearing causes stops at the
    // check for it.
    _ended = true;
    if (_added) _added->Dispose();
    if (_removed) _removed->Dispose();
    BoosterEffectsHolder::Dispose();
}

void EnemyBoosterEffectsHolder::Restart() {
    BoosterEffectsHolder::Restart();
    // Ended channels go with their subscriptions; the next subscriber makes new ones.
    _ended = false;
    // Only a disposed channel is dropped; on a Restart with no Dispose before it, live channels
    // and their subscribers stay.
    if (_added && _added->IsDisposed()) _added.reset();
    if (_removed && _removed->IsDisposed()) _removed.reset();
    _animator.Reset();
    _animatorLookedUp = false;
}

void EnemyBoosterEffectsHolder::UpdateAnimatorSpeed() {
    Enemy* enemy = _enemy.Get();
    if (!enemy) return;
    if (!_animatorLookedUp) {
        _animator = enemy->Animator();
        // Set even when no animator was found, so a missing one is not looked up again on each
        // effect change until Restart.
        _animatorLookedUp = true;
    }
    if (EnemyAnimator* animator = _animator.Get())
        animator->SetAnimatorSpeed(enemy->Parameters().MoveSpeed());
}

void EnemyBoosterEffectsHolder::OnAdd(BoosterEffect& effect, float stacks, bool reactivated) {
    BoosterEffectsHolder::OnAdd(effect, stacks, reactivated);
    UpdateAnimatorSpeed();
    // The enemy hears of it first, and only while the channels are open, as their first subscriber would.
    if (_ended) return;
    if (Enemy* enemy = _enemy.Get(); enemy && dynamic_cast<IStateBooster*>(&effect))
        enemy->UpdateStateBoosterStatus();
    if (_added) _added->Publisher().Publish(EffectAddedEvent{&effect, stacks, reactivated, GetUnit()});
}

void EnemyBoosterEffectsHolder::OnRemove(BoosterEffect& effect) {
    BoosterEffectsHolder::OnRemove(effect);
    UpdateAnimatorSpeed();
    if (_ended) return;
    if (Enemy* enemy = _enemy.Get(); enemy && dynamic_cast<IStateBooster*>(&effect))
        enemy->UpdateStateBoosterStatus();
    if (_removed) _removed->Publisher().Publish(EffectRemovedEvent{&effect, GetUnit()});
}

}  // namespace game
