/*
 * Holds an owned part's values in plain fields and serves them through IPartInventoryData, where
 * readers need not know this class.
 */
#pragma once

#include <map>
#include <string>

#include "game/Meta/Parts/IPartInventoryData.h"

namespace game {

// The record of an owned part.
class PartInventoryData : public IPartInventoryData {
public:
    std::string defId;
    PartType type = PartType::Weapon;
    PartTier tier = PartTier::Tier1;
    int stars = 0;
    int totalExp = 0;
    RarityType rarity = RarityType::Common;
    std::map<ParamType, float> stats;
    bool isBonus = false;

    // A reference into this record, valid as long as the record lives; Stats() works the same way.
    const std::string& DefId() const override { return defId; }
    PartType Type() const override { return type; }
    PartTier Tier() const override { return tier; }
    int Stars() const override { return stars; }
    int TotalExp() const override { return totalExp; }
    RarityType RarityGrade() const override { return rarity; }
    const std::map<ParamType, float>& Stats() const override { return stats; }
    bool IsBonus() const override { return isBonus; }
    // The one setter here; other fields are written directly on the concrete type.
    void SetBonusFlag(bool value) override { isBonus = value; }
};

}  // namespace game
