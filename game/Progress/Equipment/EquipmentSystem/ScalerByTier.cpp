/*
 * Sets an object's scale once, at start, from the tier of the part in PartBody; equipping another
 * chair later does not change it.
 */
#include "game/Progress/Equipment/EquipmentSystem/ScalerByTier.h"

#include "engine/scene/Transform.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"

namespace game {

TierScale::TierScale() {
    Set(PartTier::Tier1, 1.0f);
    Set(PartTier::Tier2, 1.2f);
    Set(PartTier::Tier3, 1.5f);
    for (PartTier tier : {PartTier::Tier4, PartTier::Tier5, PartTier::Tier6, PartTier::Tier7})
        Set(tier, 2.0f);
}

void ScalerByTier::Start() {
    if (!_equipmentModule) return;
    const IPartInventoryData* chair = _equipmentModule->PartIn(EquipType::PartBody);
    if (!chair) return;
    const float* scale = _scale.Find(chair->Tier());
    if (!scale) return;
    // Replaces the local scale instead of multiplying it: a Tier2 chair gives 1.2 whatever the
    // scale was before.
    GetTransform().SetLocalScale(engine::Vector3(*scale));
}

}  // namespace game
