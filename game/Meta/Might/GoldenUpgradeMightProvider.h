#pragma once

#include <string_view>

#include "game/Meta/Might/GoldenUpgradeMightConfig.h"
#include "game/Meta/Might/MightProviderBase.h"

namespace game {

class IGoldenUpgradeModule;

// The golden upgrade's share of the might: every golden level up to the current one adds its stat
// upgrades, and every level past the first its level-up, each weighted by the level's number (k + 1).
// Without the golden upgrade installed (a null module) the share is 0.
class GoldenUpgradeMightProvider final : public MightProviderBase<GoldenUpgradeMightConfig> {
public:
    // The coefficients' record.
    static constexpr std::string_view ConfigId = "GoldenUpgradeMightConfig";

    GoldenUpgradeMightProvider(engine::ISubscriber<FeatureChangeEvent>& featureChanged,
                               const GoldenUpgradeMightConfig& config,
                               const IGoldenUpgradeModule* goldenUpgrade);

    GameFeature Feature() const override { return GameFeature::GoldenUpgrade; }

protected:
    float CalculateMight() override;

private:
    const IGoldenUpgradeModule* _goldenUpgrade;
};

}  // namespace game
