#pragma once

#include <string_view>

#include "game/Meta/Might/EquipmentMightConfig.h"
#include "game/Meta/Might/MightProviderBase.h"

namespace game {

class EquipmentModule;
class IPartInventoryData;
class PartsModule;
class PartsUpgradeModule;

// The equipment's share of the might: every part in an equipment slot of the active set (the pet slots
// excepted), weighted by its group, level, rarity, tier and stars.
class EquipmentMightProvider final : public MightProviderBase<EquipmentMightConfig> {
public:
    // The coefficients' record.
    static constexpr std::string_view ConfigId = "EquipmentMightConfig";

    EquipmentMightProvider(engine::ISubscriber<FeatureChangeEvent>& featureChanged,
                           const EquipmentMightConfig& config, EquipmentModule& equipment,
                           PartsModule& partsModule, PartsUpgradeModule& partsUpgrade);

    GameFeature Feature() const override { return GameFeature::Parts; }
    // A missing coefficient throws KeyNotFoundException naming the record and the key.
    float GetPartMight(const IPartInventoryData& part);

protected:
    float CalculateMight() override;

private:
    EquipmentModule& _equipment;
    PartsModule& _partsModule;
    PartsUpgradeModule& _partsUpgrade;
};

}  // namespace game
