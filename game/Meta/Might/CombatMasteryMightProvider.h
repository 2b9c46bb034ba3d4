#pragma once

#include <string_view>

#include "game/Meta/Might/CombatMasteryMightConfig.h"
#include "game/Meta/Might/MightProviderBase.h"

namespace game {

class CombatMasteryModule;

// Combat mastery's share of the might: the journey's (from the last step reached and the one before
// it) plus one weight per chosen buff of every part group, by the wave block its level lies in.
// Without combat mastery installed (a null module) the share is 0.
class CombatMasteryMightProvider final : public MightProviderBase<CombatMasteryMightConfig> {
public:
    // The coefficients' record.
    static constexpr std::string_view ConfigId = "CombatMasteryMightConfig";

    // Throws InvalidOperationException when the config holds fewer block weights than the wave blocks.
    CombatMasteryMightProvider(engine::ISubscriber<FeatureChangeEvent>& featureChanged,
                               const CombatMasteryMightConfig& config,
                               const CombatMasteryModule* combatMastery);

    GameFeature Feature() const override { return GameFeature::CombatMastery; }

    float GlobalJourneyMight() const;
    float PartsMasteryMight() const;

protected:
    float CalculateMight() override { return GlobalJourneyMight() + PartsMasteryMight(); }

private:
    const CombatMasteryModule* _combatMastery;
};

}  // namespace game
