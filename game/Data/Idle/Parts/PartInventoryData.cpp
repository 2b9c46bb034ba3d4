#include "game/Data/Idle/Parts/PartInventoryData.h"

#include <utility>

namespace game {

PartInventoryData::PartInventoryData(std::string defId, PartType type, PartTier tier, std::int32_t stars,
                                     std::string preset, RarityType rarity,
                                     std::map<RarityType, std::string> rarityIds,
                                     engine::DateTime receiptDate)
    : _defId(std::move(defId)),
      _receiptDate(receiptDate),
      _type(type),
      _tier(tier),
      _stars(stars),
      _preset(std::move(preset)),
      _rarityGrade(rarity),
      _rarityIds(std::move(rarityIds)) {}

}  // namespace game
