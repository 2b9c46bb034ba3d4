#pragma once

#include "game/Battle/Boosters/BoosterEffects/Abstractions/BoosterVisual.h"
#include "game/Battle/Boosters/Data/HealthBoosters/HealOverTimeBoosterData.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"

namespace game {

// Heals MaxHpPercentage of the maximum health (as it was at the last activation) spread evenly over its
// duration; a new battle scene's unit gets the whole duration again.
class HealOverTimeBooster final : public TypedBoosterEffect<HealOverTimeBoosterData> {
public:
    HealOverTimeBooster(const HealOverTimeBoosterData& data, ILocksResolver& locksResolver)
        : TypedBoosterEffect(data, locksResolver, EquipType::None) {}

    int TimeLeft() const override;
    float NormalizedTime() const override;
    void Activate(Unit* unit) override;
    void Reactivate(Unit* unit, bool wasScopeChanged) override;
    void Stop(Unit* unit) override;
    bool Tick(Unit* unit, float deltaTime) override;
    void OnScopeChanged(Unit* unit, engine::Container&) override { Reactivate(unit, false); }

private:
    float _timeLeft = 0;
    float _totalHeal = 0;
    BoosterVisual _visual;
};

}  // namespace game
