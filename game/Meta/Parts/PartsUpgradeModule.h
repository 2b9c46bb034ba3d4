#pragma once

#include "game/Meta/Parts/IPartInventoryData.h"

namespace game {

// Part levels.
class PartsUpgradeModule {
public:
    virtual ~PartsUpgradeModule() = default;
    // The part's level from its total experience, counted from 0.
    virtual int GetCurrentLevel(const IPartInventoryData& part) const {
        (void)part;
        return 0;
    }
};

}  // namespace game
