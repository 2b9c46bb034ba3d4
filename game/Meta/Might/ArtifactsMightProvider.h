#pragma once

#include <string_view>

#include "game/Meta/Might/ArtifactsMightConfig.h"
#include "game/Meta/Might/MightProviderBase.h"

namespace game {

class IArtifactsModule;

// The artifacts' share of the might: each attuned artifact's level at its rarity's rate. Without the
// artifacts installed (a null module) the share is 0.
class ArtifactsMightProvider final : public MightProviderBase<ArtifactsMightConfig> {
public:
    // The coefficients' record.
    static constexpr std::string_view ConfigId = "ArtifactsMightConfig";

    ArtifactsMightProvider(engine::ISubscriber<FeatureChangeEvent>& featureChanged,
                           const ArtifactsMightConfig& config, const IArtifactsModule* artifacts);

    GameFeature Feature() const override { return GameFeature::Artifacts; }

protected:
    // Throws KeyNotFoundException naming the record and rarity for a rarity without a modifier.
    float CalculateMight() override;

private:
    const IArtifactsModule* _artifacts;
};

}  // namespace game
