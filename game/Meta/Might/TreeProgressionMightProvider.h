#pragma once

#include <string_view>

#include "game/Meta/Might/MightProviderBase.h"
#include "game/Meta/Might/TreeProgressionMightConfig.h"

namespace game {

class ITreeProgressionModule;

// The talent trees' share of the might: the currency spent in them at the configured rate. Without the
// trees installed (a null module) the share is 0.
class TreeProgressionMightProvider final : public MightProviderBase<TreeProgressionMightConfig> {
public:
    // The coefficients' record.
    static constexpr std::string_view ConfigId = "TreeProgressionMightConfig";

    TreeProgressionMightProvider(engine::ISubscriber<FeatureChangeEvent>& featureChanged,
                                 const TreeProgressionMightConfig& config,
                                 const ITreeProgressionModule* treeProgression);

    GameFeature Feature() const override { return GameFeature::Tree; }

protected:
    float CalculateMight() override;

private:
    const ITreeProgressionModule* _treeProgression;
};

}  // namespace game
