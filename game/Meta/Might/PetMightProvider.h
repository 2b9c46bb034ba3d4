#pragma once

#include <string_view>

#include "game/Meta/Might/MightProviderBase.h"
#include "game/Meta/Might/PetMightConfig.h"

namespace game {

class PetController;
class PetSkinsModule;

// The pets' share of the might: each opened pet and unlocked epic or legendary skin once at its first
// level, every further level at the per-level rate.
class PetMightProvider final : public MightProviderBase<PetMightConfig> {
public:
    // The coefficients' record.
    static constexpr std::string_view ConfigId = "PetMightConfig";

    PetMightProvider(engine::ISubscriber<FeatureChangeEvent>& featureChanged, const PetMightConfig& config,
                     PetController& pets, PetSkinsModule& skins);

    GameFeature Feature() const override { return GameFeature::Pets; }

protected:
    float CalculateMight() override;

private:
    PetController& _pets;
    PetSkinsModule& _skins;
};

}  // namespace game
