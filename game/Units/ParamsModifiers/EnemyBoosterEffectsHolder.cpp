#include "game/Units/ParamsModifiers/EnemyBoosterEffectsHolder.h"

#include "game/Units/Enemies/Enemy.h"
#include "game/Units/EnemyAnimator.h"
#include "game/Units/Players/UnitParameters.h"

namespace game {

EnemyBoosterEffectsHolder::EnemyBoosterEffectsHolder(Enemy& enemy, engine::Container& container,
                                                     const engine::EventFactory& channels)
    : BoosterEffectsHolder(container),
      _enemy(enemy),
      _added(channels.CreateEvent<EffectAddedEvent>()),
      _removed(channels.CreateEvent<EffectRemovedEvent>()) {}

void EnemyBoosterEffectsHolder::Dispose() {
    _added.Dispose();
    _removed.Dispose();
    BoosterEffectsHolder::Dispose();
}

void EnemyBoosterEffectsHolder::UpdateAnimatorSpeed() {
    Enemy* enemy = _enemy.Get();
    if (!enemy) return;
    if (!_animatorLookedUp) {
        _animator = enemy->Animator();
        _animatorLookedUp = true;
    }
    if (EnemyAnimator* animator = _animator.Get())
        animator->SetAnimatorSpeed(enemy->Parameters().MoveSpeed());
}

void EnemyBoosterEffectsHolder::OnAdd(BoosterEffect& effect, float stacks, bool reactivated) {
    BoosterEffectsHolder::OnAdd(effect, stacks, reactivated);
    UpdateAnimatorSpeed();
    _added.Publisher().Publish(EffectAddedEvent{&effect, stacks, reactivated, GetUnit()});
}

void EnemyBoosterEffectsHolder::OnRemove(BoosterEffect& effect) {
    BoosterEffectsHolder::OnRemove(effect);
    UpdateAnimatorSpeed();
    _removed.Publisher().Publish(EffectRemovedEvent{&effect, GetUnit()});
}

}  // namespace game
