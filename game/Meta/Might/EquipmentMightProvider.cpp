/*
 * Rates the equipped parts by multiplying five coefficients for each and adding up the products.
 * The level comes from the upgrade module and the group from the parts module, while rarity, tier
 * and stars are read from the part itself.
 */
#include "game/Meta/Might/EquipmentMightProvider.h"

#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"

namespace game {

namespace {

// Compares enumerator values, both ends included, so the order of EquipType decides what counts: a
// slot added between the two bounds joins the might automatically.
bool IsEquipmentSlot(EquipType slot) {
    return static_cast<int>(slot) >= static_cast<int>(EquipType::MainWeapon) &&
           static_cast<int>(slot) <= static_cast<int>(EquipType::PartGamepad);
}

}  // namespace

EquipmentMightProvider::EquipmentMightProvider(engine::ISubscriber<FeatureChangeEvent>& featureChanged,
                                               const EquipmentMightConfig& config, EquipmentModule& equipment,
                                               PartsModule& partsModule, PartsUpgradeModule& partsUpgrade)
    : MightProviderBase(featureChanged, config),
      _equipment(equipment),
      _partsModule(partsModule),
      _partsUpgrade(partsUpgrade) {}

// Computed anew on each call, whether or not the part is equipped. As the factors multiply, a
// single 0 coefficient voids the whole part; level 0 still counts, since the level factor uses
// level + 1.
float EquipmentMightProvider::GetPartMight(const IPartInventoryData& part) {
    const std::int32_t level = _partsUpgrade.GetCurrentLevel(part);
    const PartTiersGroup& group = _partsModule.GetPartGroup(part.DefId());
    return Config.GetGroupModifier(group.Id()) * Config.GetLevelModifier(level) *
           Config.GetRarityModifier(part.RarityGrade()) * Config.GetTierModifier(part.Tier()) *
           Config.GetStarsModifier(part.Stars());
}

float EquipmentMightProvider::CalculateMight() {
    float total = 0.0f;
    _equipment.ForEachPart([&](const IPartInventoryData& part, EquipType slot) {
        if (IsEquipmentSlot(slot)) total += GetPartMight(part);
    });
    return total;
}

}  // namespace game
