#pragma once

#include <string_view>

#include "game/Meta/Might/CollectablesMightConfig.h"
#include "game/Meta/Might/MightProviderBase.h"

namespace game {

class CollectablesModule;

// The collectables' share of the might: in every collection the first piece is worth BaseValue and each
// further one the previous worth × Multiplier, added term by term.
class CollectablesMightProvider final : public MightProviderBase<CollectablesMightConfig> {
public:
    // The coefficients' record.
    static constexpr std::string_view ConfigId = "CollectablesMightConfig";

    CollectablesMightProvider(engine::ISubscriber<FeatureChangeEvent>& featureChanged,
                              const CollectablesMightConfig& config, CollectablesModule& collectables);

    GameFeature Feature() const override { return GameFeature::Collectables; }

protected:
    float CalculateMight() override;

private:
    CollectablesModule& _collectables;
};

}  // namespace game
