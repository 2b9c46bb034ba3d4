#pragma once

#include <string>

#include "game/Meta/GameResources/IInventoryData.h"

namespace game {

// One owned pet copy.
class PetInventoryData : public IInventoryData {
public:
    std::string defId;
    const std::string& DefId() const override { return defId; }
};

}  // namespace game
