#pragma once

#include "engine/messaging/EventChannel.h"
#include "engine/messaging/EventFactory.h"
#include "engine/scene/Ref.h"
#include "game/Units/ParamsModifiers/BoosterEffectEvents.h"
#include "game/Units/ParamsModifiers/BoosterEffectsHolder.h"

namespace game {

class Enemy;
class EnemyAnimator;

// An enemy's effects: every change is published on the enemy's own pair of channels, and the enemy's
// animation speed follows its move speed.
class EnemyBoosterEffectsHolder : public BoosterEffectsHolder {
public:
    EnemyBoosterEffectsHolder(Enemy& enemy, engine::Container& container,
                              const engine::EventFactory& channels);

    engine::ISubscriber<EffectAddedEvent>& EffectAddedSub() const { return _added.Subscriber(); }
    engine::ISubscriber<EffectRemovedEvent>& EffectRemovedSub() const { return _removed.Subscriber(); }
    // Ends both channels, then clears the holder.
    void Dispose() override;

protected:
    void OnAdd(BoosterEffect& effect, float stacks, bool reactivated) override;
    void OnRemove(BoosterEffect& effect) override;
    Enemy* Owner() const { return _enemy.Get(); }

private:
    // Read after the report, so not from a stale cache.
    void UpdateAnimatorSpeed();

    engine::Ref<Enemy> _enemy;
    // Looked up once: the enemy's template carries its animator (or none) from the start.
    engine::Ref<EnemyAnimator> _animator;
    bool _animatorLookedUp = false;
    engine::EventChannel<EffectAddedEvent> _added;
    engine::EventChannel<EffectRemovedEvent> _removed;
};

}  // namespace game
