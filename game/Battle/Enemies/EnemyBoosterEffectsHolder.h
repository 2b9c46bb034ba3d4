#pragma once

#include <optional>
#include <vector>

#include "engine/messaging/EventChannel.h"
#include "engine/messaging/EventFactory.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Boosters/ParamsModifiers/BoosterEffectsHolder.h"
#include "game/Battle/Units/BoosterEffectEvents.h"

namespace game {

class Enemy;
class EnemyAnimator;
class EnemyBoosterEffectsHolder;

// Hears of a holder's changes ahead of its channels' subscribers, without a subscription: the nodes of a
// unit's state machine, made anew every life, listen so. Stops listening when it goes, or when the
// holder ends, restarts or goes.
class EffectListener {
public:
    EffectListener() = default;
    EffectListener(const EffectListener&) = delete;
    EffectListener& operator=(const EffectListener&) = delete;

    virtual ~EffectListener();

    virtual void OnEffectAdded(const EffectAddedEvent& added) = 0;
    virtual void OnEffectRemoved(const EffectRemovedEvent& removed) = 0;

private:
    friend class EnemyBoosterEffectsHolder;
    EnemyBoosterEffectsHolder* _listened = nullptr;
};

// An enemy's effects: every change is published on the enemy's own pair of channels, and the enemy's
// animation speed follows its move speed.
class EnemyBoosterEffectsHolder : public BoosterEffectsHolder {
public:
    EnemyBoosterEffectsHolder(Enemy& enemy, engine::Container& container,
                              const engine::EventFactory& channels);
    ~EnemyBoosterEffectsHolder() override;
    EnemyBoosterEffectsHolder(const EnemyBoosterEffectsHolder&) = delete;
    EnemyBoosterEffectsHolder& operator=(const EnemyBoosterEffectsHolder&) = delete;

    // `listener` hears of every later change reported while the holder is open, in the order listeners
    // came, before the channels' subscribers; a listener of another holder moves here.
    void Listen(EffectListener& listener);
    bool IsUnitKindHolder() const override { return true; }
    void StopListening(EffectListener& listener);

    engine::ISubscriber<EffectAddedEvent>& EffectAddedSub() const { return Channel(_added).Subscriber(); }
    engine::ISubscriber<EffectRemovedEvent>& EffectRemovedSub() const {
        return Channel(_removed).Subscriber();
    }
    // Ends both channels and lets every listener go, then clears the holder.
    void Dispose() override;
    // Also opens the channels again when they were ended (with no subscriber, as new ones), with no
    // listener.
    void Restart() override;

protected:
    void OnAdd(BoosterEffect& effect, float stacks, bool reactivated) override;
    void OnRemove(BoosterEffect& effect) override;
    Enemy* Owner() const { return _enemy.Get(); }

private:
    // Read after the report, so not from a stale cache.
    void UpdateAnimatorSpeed();
    void ReleaseListeners();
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
    // Kept with their room from life to life, so that a warm life's listeners take nothing from the heap.
    std::vector<EffectListener*> _listeners;
};

}  // namespace game
