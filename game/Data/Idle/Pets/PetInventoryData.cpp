#include "game/Data/Idle/Pets/PetInventoryData.h"

#include <utility>

namespace game {

PetInventoryData::PetInventoryData(std::string defId, bool usedAsResourceToUpgrade,
                                   engine::DateTime receiptDate)
    : _defId(std::move(defId)),
      _receiptDate(receiptDate),
      _usedAsResourceToUpgrade(usedAsResourceToUpgrade) {}

}  // namespace game
