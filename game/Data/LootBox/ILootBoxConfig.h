#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/LootBox/PriceForMultipleBoxes.h"

namespace game {

class FixedLootBoxConfig;
class GameResourceBase;
struct LootBoxLevelData;

// A loot box: what one pull and the multiple pull cost, the fixed contents of its first pulls and the
// name that keys its saved state. Every chest names one for its contents.
class ILootBoxConfig {
public:
    virtual ~ILootBoxConfig() = default;
    // What one pull is paid in; null for a box without a price.
    virtual const GameResourceBase* PullResource() const = 0;
    // The price of one pull; 0 or less makes the pull free.
    virtual std::int32_t PullCost() const = 0;
    // The contents of the box's first pulls, in order; each at its own price when pulled alone.
    virtual const std::vector<DefinitionRef<FixedLootBoxConfig>>& FixedConfigs() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const PriceForMultipleBoxes& CostForMultiple() const = 0;
};

// A loot box whose drop table depends on its level.
class ILeveledLootBoxConfig : public virtual ILootBoxConfig {
public:
    // One drop table per level, from level 0.
    virtual const std::vector<LootBoxLevelData>& Levels() const = 0;
    // While true, the extra parts of an active chest drop boost are added to a pull's parts.
    virtual bool CanDropExtraParts() const = 0;
};

}  // namespace game
