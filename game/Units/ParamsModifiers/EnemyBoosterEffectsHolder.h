#pragma once

#include <optional>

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

    engine::ISubscriber<EffectAddedEvent>& EffectAddedSub() const { return Channel(_added).Subscriber(); }
    engine::ISubscriber<EffectRemovedEvent>& EffectRemovedSub() const {
        return Channel(_removed).Subscriber();
    }
    // Ends both channels, then clears the holder.
    void Dispose() override;
    // Also opens the channels again when they were ended (with no subscriber, as new ones).
    void Restart() override;

protected:
    void OnAdd(BoosterEffect& effect, float stacks, bool reactivated) override;
    void OnRemove(BoosterEffect& effect) override;
    Enemy* Owner() const { return _enemy.Get(); }

private:
    // Read after the report, so not from a stale cache.
    void UpdateAnimatorSpeed();
    // The channel, made when its first subscriber asks for it (ended already when the holder is).
    template <class T>
    engine::EventChannel<T>& Channel(std::optional<engine::EventChannel<T>>& channel) const {
        if (!channel) {
            channel.emplace(_channels->CreateEvent<T>());
            if (_ended) channel->Dispose();
        }
        return *channel;
    }

    engine::Ref<Enemy> _enemy;
    const engine::EventFactory* _channels;
    // Looked up once: the enemy's template carries its animator (or none) from the start.
    engine::Ref<EnemyAnimator> _animator;
    bool _animatorLookedUp = false;
    // Made on demand: most enemies' lives have no subscriber, and then cost no channel.
    mutable std::optional<engine::EventChannel<EffectAddedEvent>> _added;
    mutable std::optional<engine::EventChannel<EffectRemovedEvent>> _removed;
    // Between Dispose and Restart: nothing is reported, and subscribing follows a disposed channel's rule.
    bool _ended = false;
};

}  // namespace game
