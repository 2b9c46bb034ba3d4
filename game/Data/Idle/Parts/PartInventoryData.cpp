/*
 * Builds part records and restores their derived values after loading. Visit saves neither stats
 * nor rarity effects, so OnDeserialized hands the record to the catalog, which fills them in
 * again.
 */
#include "game/Data/Idle/Parts/PartInventoryData.h"

#include <utility>

#include "engine/serialization/EnumNames.h"
#include "game/Data/Idle/Parts/IPartsCatalog.h"

namespace game {

// Level and grade keep their defaults of 0 and Common. The id map is engaged even when empty, so
// HasRarityIds is true for a part made here.
PartInventoryData::PartInventoryData(std::string defId, PartType type, PartTier tier, std::int32_t stars,
                                     std::string preset, RarityType rarity, RarityIdMap rarityIds,
                                     engine::DateTime receiptDate, std::int32_t totalExp, StatMap stats,
                                     RarityData rarityData)
    : _defId(std::move(defId)),
      _receiptDate(receiptDate),
      _type(type),
      _tier(tier),
      _stars(stars),
      _totalExp(totalExp),
      _preset(std::move(preset)),
      _rarityGrade(rarity),
      _rarityIds(std::move(rarityIds)),
      _rarity(rarityData),
      _stats(std::move(stats)) {}

const IPartInventoryData::RarityIdMap& PartInventoryData::RarityIds() const {
    // Static because the method returns a reference, which a local map would leave dangling.
    static const RarityIdMap none;
    return _rarityIds ? *_rarityIds : none;
}

void PartInventoryData::SetLevelStats(const std::vector<PartStat>& stats, std::int32_t level) {
    // A negative level counts as 0; without the clamp the cast would wrap to a huge index and
    // ValueAt would pick the last value.
    const std::size_t index = level > 0 ? static_cast<std::size_t>(level) : 0;
    for (const PartStat& stat : stats) _stats[stat.Parameter] = stat.ValueAt(index);
}

std::string PartInventoryData::ToString() const {
    return _defId + ", Tier:" + engine::EnumToString(_tier) +
           ", Rarity:" + engine::EnumToString(_rarityGrade) + ", Stars:" + std::to_string(_stars);
}

void PartInventoryData::OnDeserialized(const engine::SerializationContext& context) {
    if (IPartsCatalog* catalog = context.Find<IPartsCatalog>()) catalog->RestoreLoadedPart(*this);
}

}  // namespace game
