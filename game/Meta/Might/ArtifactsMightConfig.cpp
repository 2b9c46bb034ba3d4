/*
 * Looks up an artifact rarity's rate through the equipment record's shared helper.
 */
#include "game/Meta/Might/ArtifactsMightConfig.h"

namespace game {

float ArtifactsMightConfig::GetRarityModifier(RarityType rarity) const {
    return EquipmentMightConfig::RarityCoefficient(_rarityModifiers, rarity, Id());
}

}  // namespace game
