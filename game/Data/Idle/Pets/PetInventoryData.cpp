/*
 * Builds a pet copy either as new, leaving the level at its default 0, or from saved values.
 * Neither constructor takes a grade, so it starts as Common until SetGrade or Visit changes it.
 */
#include "game/Data/Idle/Pets/PetInventoryData.h"

#include <utility>

namespace game {

PetInventoryData::PetInventoryData(std::string defId, bool usedAsResourceToUpgrade,
                                   engine::DateTime receiptDate)
    : _defId(std::move(defId)),
      _receiptDate(receiptDate),
      _usedAsResourceToUpgrade(usedAsResourceToUpgrade) {}

PetInventoryData::PetInventoryData(std::string defId, std::int32_t lvl, engine::DateTime receiptDate,
                                   bool usedAsResourceToUpgrade)
    : _defId(std::move(defId)),
      _receiptDate(receiptDate),
      _lvl(lvl),
      _usedAsResourceToUpgrade(usedAsResourceToUpgrade) {}

}  // namespace game
