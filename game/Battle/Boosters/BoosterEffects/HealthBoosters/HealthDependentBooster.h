#pragma once

#include "game/Battle/Boosters/BoosterEffects/Abstractions/ApplicatorBooster.h"
#include "game/Battle/Boosters/Data/HealthBoosters/HealthDependentBoosterData.h"
#include "game/Utils/Event.h"

namespace game {

// Applies its boosters whenever its unit's health enters the band with none of them active, spending a
// usage when limited; leaving the band takes them back when the definition says so. Effects that expire
// while health stays in the band are applied again. Acts only when made in a battle scene's scope.
class HealthDependentBooster final : public ApplicatorBooster<HealthDependentBoosterData> {
public:
    // `scope` is the scope of the holder that made it; may be null.
    HealthDependentBooster(const HealthDependentBoosterData& data, ILocksResolver& locksResolver,
                           float stackCount, engine::Container* scope, EquipType sourceSlot)
        : ApplicatorBooster(data, locksResolver, stackCount, sourceSlot),
          _isLimited(data.Usages >= 0),
          _scope(scope) {}
    ~HealthDependentBooster() override;

    int UsagesLeft() const { return _usagesLeft; }

    void Activate(Unit* unit) override;
    void Reactivate(Unit* unit, bool wasScopeChanged) override;
    bool Tick(Unit*, float) override { return !_isLimited || _usagesLeft > 0; }
    void Stop(Unit* unit) override;
    void OnScopeChanged(Unit* unit, engine::Container& resolver) override;
    void OnEffectRemoved(const EffectRemovedEvent& e) override;

private:
    bool Acts() const;
    void Watch(Unit* unit);
    void Evaluate();
    void OnHealthChanged(float current, float maximum);

    bool _isLimited;
    engine::Container* _scope;
    int _usagesLeft = 0;
    bool _watching = false;
    Event<float, float, float>::Subscription _healthSub;
};

}  // namespace game
