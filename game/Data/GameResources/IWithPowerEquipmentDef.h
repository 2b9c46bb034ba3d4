#pragma once

#include <cstdint>

#include "game/Data/GameResources/Grade.h"

namespace game {

class IDefinitionsProvider;

// An equipment definition with a power rating for a level and grade.
class IWithPowerEquipmentDef {
public:
    virtual ~IWithPowerEquipmentDef() = default;
    // Throws what the definition's grade lookup throws for a grade it has no settings of.
    virtual std::int32_t GetPowerForLevel(std::int32_t level, Grade grade,
                                          IDefinitionsProvider& provider) const = 0;
};

}  // namespace game
