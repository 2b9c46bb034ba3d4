#pragma once

#include "game/Battle/Boosters/BoosterEffects/Abstractions/BoosterVisual.h"
#include "game/Battle/Boosters/Data/HealthBoosters/DotHealthChangeBoosterData.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"

namespace game {

class IParamsModifier;

// Damage over time: every tickDelay seconds its unit takes count x stack count (through the caster's
// damage modifiers when affectedByBuffs), tickCount times. A reactivation restores every tick but keeps
// the wait for the next one.
class DotHealthChangeBooster final : public TypedBoosterEffect<DotHealthChangeBoosterData> {
public:
    DotHealthChangeBooster(const DotHealthChangeBoosterData& data, IParamsModifier* caster, float stackCount,
                           ILocksResolver& locksResolver)
        : TypedBoosterEffect(data, locksResolver, EquipType::None),
          _caster(caster),
          _stackCount(stackCount) {}

    int TicksLeft() const { return _ticksLeft; }

    int TimeLeft() const override;
    float NormalizedTime() const override;
    void Activate(Unit* unit) override;
    void Reactivate(Unit* unit, bool wasScopeChanged) override;
    void Stop(Unit* unit) override;
    bool Tick(Unit* unit, float deltaTime) override;

private:
    IParamsModifier* _caster;
    float _stackCount;
    float _timeLeft = 0;
    int _ticksLeft = 0;
    float _delayLeft = 0;
    BoosterVisual _visual;
};

}  // namespace game
