/*
 * Passes each added or removed effect on in a fixed order: the base class, the animator's speed,
 * the enemy's state booster status, the listeners, then the channel's subscribers. A listener and
 * its holder point at each other, and both links are cut together, so whichever goes first leaves
 * no dangling pointer. Dispose stops the reporting until Restart, though the base class and the
 * animator's speed still follow changes made in between.
 */
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"

#include <algorithm>

#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Enemies/EnemyAnimator.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Battle/Units/Parameters/BoosterEffectInterfaces.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"

namespace game {

EnemyBoosterEffectsHolder::EnemyBoosterEffectsHolder(Enemy& enemy, engine::Container& container,
                                                     const engine::EventFactory& channels)
    : BoosterEffectsHolder(container), _enemy(enemy), _channels(&channels) {}

// Listeners may outlive the holder; clearing their back pointers keeps their destructors from
// calling into a destroyed one.
EnemyBoosterEffectsHolder::~EnemyBoosterEffectsHolder() {
    ReleaseListeners();
}

EffectListener::~EffectListener() {
    if (_listened) _listened->StopListening(*this);
}

void EnemyBoosterEffectsHolder::Listen(EffectListener& listener) {
    // As a subscription to an ended channel: ignored.
    if (listener._listened == this || _ended) return;
    // A listener belongs to one holder at a time. The old holder must be left before the link is
    // overwritten, because StopListening does nothing unless the link still names that holder.
    if (listener._listened) listener._listened->StopListening(listener);
    listener._listened = this;
    _listeners.push_back(&listener);
}

void EnemyBoosterEffectsHolder::StopListening(EffectListener& listener) {
    if (listener._listened != this) return;
    listener._listened = nullptr;
    // Null rather than erased: a report under way goes on over the list.
    std::replace(_listeners.begin(), _listeners.end(), &listener, static_cast<EffectListener*>(nullptr));
}

// Skips the slots that StopListening has nulled. Emptying the list also ends a report under way,
// whose loop checks the current size at each step.
void EnemyBoosterEffectsHolder::ReleaseListeners() {
    for (EffectListener* listener : _listeners) {
        if (listener) listener->_listened = nullptr;
    }
    _listeners.clear();
}

void EnemyBoosterEffectsHolder::Dispose() {
    // Set before anything is released, so a Listen call made while the channels are ending is
    // already ignored.
    _ended = true;
    ReleaseListeners();
    if (_added) _added->Dispose();
    if (_removed) _removed->Dispose();
    BoosterEffectsHolder::Dispose();
}

void EnemyBoosterEffectsHolder::Restart() {
    BoosterEffectsHolder::Restart();
    // Ended channels go with their subscriptions; the next subscriber makes new ones.
    _ended = false;
    ReleaseListeners();
    // Only ended channels are dropped. After a Restart without a Dispose the open channels keep
    // their subscribers, while the listeners are let go either way.
    if (_added && _added->IsDisposed()) _added.reset();
    if (_removed && _removed->IsDisposed()) _removed.reset();
    _animator.Reset();
    _animatorLookedUp = false;
}

void EnemyBoosterEffectsHolder::UpdateAnimatorSpeed() {
    Enemy* enemy = _enemy.Get();
    if (!enemy) return;
    // The flag, not the reference, records the lookup, so an enemy without an animator is not
    // asked again at every change.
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
    // The enemy hears of it first, and only while the channels are open, as their first subscriber would.
    if (_ended) return;
    if (Enemy* enemy = _enemy.Get(); enemy && dynamic_cast<IStateBooster*>(&effect))
        enemy->UpdateStateBoosterStatus();
    const EffectAddedEvent added{&effect, stacks, reactivated, GetUnit()};
    // By index: a listener may come meanwhile (it hears of the next change) or go.
    const std::size_t listeners = _listeners.size();
    // The first bound leaves out listeners added during the report; the second stops it when a
    // listener disposes or restarts the holder. With three listeners, if the first one does so,
    // the size falls to 0 and the loop ends at i = 1.
    for (std::size_t i = 0; i < listeners && i < _listeners.size(); ++i) {
        if (EffectListener* listener = _listeners[i]) listener->OnEffectAdded(added);
    }
    if (_added) _added->Publisher().Publish(added);
}

// The effect must still be alive after the base class has handled its removal, since it is cast
// here and handed on by address in the event.
void EnemyBoosterEffectsHolder::OnRemove(BoosterEffect& effect) {
    BoosterEffectsHolder::OnRemove(effect);
    UpdateAnimatorSpeed();
    if (_ended) return;
    if (Enemy* enemy = _enemy.Get(); enemy && dynamic_cast<IStateBooster*>(&effect))
        enemy->UpdateStateBoosterStatus();
    const EffectRemovedEvent removed{&effect, GetUnit()};
    const std::size_t listeners = _listeners.size();
    for (std::size_t i = 0; i < listeners && i < _listeners.size(); ++i) {
        if (EffectListener* listener = _listeners[i]) listener->OnEffectRemoved(removed);
    }
    if (_removed) _removed->Publisher().Publish(removed);
}

}  // namespace game
