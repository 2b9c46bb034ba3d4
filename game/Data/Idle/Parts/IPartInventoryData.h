#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/Data/Booster/ModifyingParameters/ParamType.h"
#include "game/Data/GameResources/IInventoryData.h"
#include "game/Data/Idle/Parts/PartStat.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/Idle/Parts/PartType.h"
#include "game/Data/Idle/Rarity/RarityData.h"
#include "game/Data/Idle/Rarity/RarityType.h"

namespace game {

// The part data of an item record: what the parts, the equipment and the wallet's analytics read.
class IPartInventoryData : public IInventoryData {
public:
    using StatMap = std::map<ParamType, float>;
    using RarityIdMap = std::map<RarityType, std::string>;

    const IPartInventoryData* AsPart() const final { return this; }
    virtual PartType Type() const = 0;
    virtual PartTier Tier() const = 0;
    virtual std::int32_t Stars() const = 0;
    virtual std::int32_t TotalExp() const = 0;
    // The name of the part's characteristics preset, drawn when it was made.
    virtual const std::string& Preset() const = 0;
    virtual RarityType RarityGrade() const = 0;
    // The entry id drawn for each rarity step (empty for a record saved before parts had them).
    virtual const RarityIdMap& RarityIds() const = 0;
    // The effect lists of the five rarity steps, rebuilt from RarityIds.
    virtual const RarityData& Rarity() const = 0;
    // The part's stats at its current level.
    virtual const StatMap& Stats() const = 0;
    // A part that came as a bonus of a loot pull; not saved.
    virtual bool IsBonus() const = 0;
    // TotalExp += exp, unbounded.
    virtual void AddExp(std::int32_t exp) = 0;
    // For each stat of the list, its value at `level` (the last one past the end); other keys stay.
    virtual void SetLevelStats(const std::vector<PartStat>& stats, std::int32_t level) = 0;
    // Replaces the effects and keeps the ids.
    virtual void SetRarityEffects(const RarityData& data) = 0;
    // Replaces both.
    virtual void SetRarityEffects(const RarityData& data, RarityIdMap ids) = 0;
    // The effects of every step from Uncommon up to RarityGrade, in step order; empty for Common.
    std::vector<EffectToApply> GetAppliedRarityEffects() const {
        return Rarity().GetAllUnlockedRarityEffects(RarityGrade());
    }
    virtual void SetRarityGrade(RarityType newRarity) = 0;
    virtual void SetBonusFlag(bool status) = 0;

    // The value of one stat; false when the part has none of that type.
    bool TryGetStat(ParamType type, float& value) const {
        const auto found = Stats().find(type);
        if (found == Stats().end()) return false;
        value = found->second;
        return true;
    }
};

}  // namespace game
