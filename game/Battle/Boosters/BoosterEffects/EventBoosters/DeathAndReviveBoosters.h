#pragma once

#include <memory>

#include "engine/di/Container.h"
#include "engine/messaging/Subscription.h"
#include "game/Battle/Boosters/Data/EventBoosters/EventBoosterData.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Utils/Event.h"

namespace engine {
template <class T>
class ISubscriber;
}

namespace game {

class BoosterEffectsApplier;

// Applies its lists around the player (through the scene's applier) each time the player's health
// revives.
class AfterReviveBooster final : public TypedBoosterEffect<AfterReviveBoosterData> {
public:
    AfterReviveBooster(const AfterReviveBoosterData& data, BoosterEffectsApplier* applier,
                       ILocksResolver& locksResolver)
        : TypedBoosterEffect(data, locksResolver, EquipType::None), _applier(applier) {}
    ~AfterReviveBooster() override;

    int TimeLeft() const override { return 0; }
    float NormalizedTime() const override { return 1; }
    void Activate(Unit* unit) override;
    void Reactivate(Unit* unit, bool wasScopeChanged) override;
    void Stop(Unit*) override { _sub.Dispose(); }
    bool Tick(Unit*, float) override { return true; }
    bool NeedsTick() const override { return false; }
    void OnScopeChanged(Unit* unit, engine::Container& resolver) override;

private:
    BoosterEffectsApplier* _applier;
    Unit* _player = nullptr;
    bool _listening = false;
    Event<>::Subscription _sub;
};

// Once per booster, when its unit dies (at once when it is dead already): leaves the death look where
// the unit is and applies its lists around the unit.
class MobDeathBooster final : public TypedBoosterEffect<MobDeathBoosterData> {
public:
    MobDeathBooster(const MobDeathBoosterData& data, engine::Container& resolver,
                    ILocksResolver& locksResolver)
        : TypedBoosterEffect(data, locksResolver, EquipType::None), _resolver(&resolver) {}
    ~MobDeathBooster() override;

    bool HasFired() const { return _fired; }

    int TimeLeft() const override { return 0; }
    float NormalizedTime() const override { return 1; }
    void Activate(Unit* unit) override;
    void Reactivate(Unit* unit, bool wasScopeChanged) override;
    void Stop(Unit*) override { _sub.Dispose(); }
    bool Tick(Unit*, float) override { return true; }
    bool NeedsTick() const override { return false; }
    void OnScopeChanged(Unit* unit, engine::Container& resolver) override;

private:
    void Fire();

    engine::Container* _resolver;
    Unit* _unit = nullptr;
    bool _fired = false;
    Event<>::Subscription _sub;
};

// Counts the battle's kills from its construction; every killCount kills, one frame later, it applies its
// lists around the enemy of that kill, at the place of the kill. Nothing is applied while its conditions
// are locked.
class EnemyKilledBooster final : public TypedBoosterEffect<EnemyKilledBoosterData> {
public:
    EnemyKilledBooster(const EnemyKilledBoosterData& data, engine::Container& resolver,
                       ILocksResolver& locksResolver);
    ~EnemyKilledBooster() override;

    int KillsCounted() const { return _state->kills; }

    int TimeLeft() const override { return 0; }
    float NormalizedTime() const override { return 1; }
    void Activate(Unit*) override;
    void Reactivate(Unit*, bool) override { _state->kills = 0; }
    void Stop(Unit*) override;
    bool Tick(Unit*, float) override { return true; }
    bool NeedsTick() const override { return false; }
    void OnScopeChanged(Unit* unit, engine::Container& resolver) override;

private:
    // What a pending application reads: it outlives the booster, which cuts it off when it stops.
    struct State {
        BoosterEffectsApplier* applier = nullptr;
        int kills = 0;
        bool stopped = false;
    };
    void OnEnemyKilled(const EnemyKilledEvent& e);

    std::shared_ptr<State> _state = std::make_shared<State>();
    engine::Subscription _sub;
};

// Does nothing and leaves the holder at its next tick.
class FreeReRollBooster final : public TypedBoosterEffect<FreeReRollBoosterData> {
public:
    FreeReRollBooster(const FreeReRollBoosterData& data, ILocksResolver& locksResolver)
        : TypedBoosterEffect(data, locksResolver, EquipType::None) {}

    int TimeLeft() const override { return -1; }
    float NormalizedTime() const override { return 1; }
    void Activate(Unit*) override {}
    void Reactivate(Unit*, bool) override {}
    void Stop(Unit*) override {}
    bool Tick(Unit*, float) override { return false; }
};

}  // namespace game
