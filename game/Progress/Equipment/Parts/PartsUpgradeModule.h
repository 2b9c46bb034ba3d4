#pragma once

#include <cstdint>

#include "game/Data/Idle/Parts/IPartInventoryData.h"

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
    // Gives the record the experience of that level (counted from 0).
    virtual void SetLevel(IInventoryData& record, std::int32_t level) {
        (void)record;
        (void)level;
    }
};

}  // namespace game
