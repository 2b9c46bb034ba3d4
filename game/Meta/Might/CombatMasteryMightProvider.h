#pragma once

#include "game/Meta/Might/MightProviderBase.h"

namespace game {

class ICombatMasteryModule;

// Combat mastery's share of the might, which combat mastery computes from its own coefficients. Without
// combat mastery installed (a null module) the share is 0.
class CombatMasteryMightProvider final : public MightProviderBase<> {
public:
    CombatMasteryMightProvider(engine::ISubscriber<FeatureChangeEvent>& featureChanged,
                               const ICombatMasteryModule* combatMastery);

    GameFeature Feature() const override { return GameFeature::CombatMastery; }

protected:
    float CalculateMight() override;

private:
    const ICombatMasteryModule* _combatMastery;
};

}  // namespace game
