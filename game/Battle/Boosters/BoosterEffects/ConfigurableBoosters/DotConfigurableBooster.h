#pragma once

#include "game/Battle/Boosters/BoosterEffects/ConfigurableBoosters/ConfigurableBooster.h"
#include "game/Battle/Boosters/Data/ConfigurableBoosters/DotConfigurableBoosterData.h"

namespace game {

class IParamsModifier;

// Damage over time: every TickDelay seconds the unit takes the per-stack damage of every entry, the hit
// that applied it having set that damage (SetParams). Ends at its next tick once its conditions lock.
class DotConfigurableBooster final : public ConfigurableBooster<DotConfigurableBoosterData> {
public:
    DotConfigurableBooster(const DotConfigurableBoosterData& data, ILocksResolver& locksResolver,
                           EquipType sourceSlot, IParamsModifier* casterEffectsHolder)
        : ConfigurableBooster(data, locksResolver, sourceSlot), _casterEffectsHolder(casterEffectsHolder) {}

    // The per-stack damage from the hit: Abs takes the definition's value (times the multiplier on a
    // critical), Pct and PctStack a share of the hit, InversePlus the hit over (value + 1). The latest
    // call sets every stack's strength. Throws ArgumentOutOfRangeException for another kind.
    void SetParams(float damage, bool isCrit, float critMultiplier);
    float Damage() const { return _damage; }

    void Activate(Unit* unit) override;
    bool Tick(Unit* unit, float deltaTime) override;

private:
    // Each entry's damage, folded through the caster's damage modifiers on its own when AffectedByBuffs.
    float CumulativeDamage() const;

    IParamsModifier* _casterEffectsHolder;
    float _currentDelay = 0;
    float _damage = 0;
    Unit* _unit = nullptr;
};

}  // namespace game
