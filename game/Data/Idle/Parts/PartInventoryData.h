#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/DateTime.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/Idle/Rarity/RarityData.h"

namespace game {

// One owned equipment part: the lasting facts that are saved inside its holder, in this key order.
// The stats and rarity effects are rebuilt from the configuration by the parts catalog.
class PartInventoryData : public IPartInventoryData {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.PartInventoryData";
    static constexpr std::string_view ModuleName = "Game";

    PartInventoryData() = default;
    // A new part received now (UTC).
    PartInventoryData(std::string defId, PartType type, PartTier tier, std::int32_t stars, std::string preset,
                      RarityType rarity, std::map<RarityType, std::string> rarityIds,
                      engine::DateTime receiptDate);

    const std::string& DefId() const override { return _defId; }
    std::int32_t Lvl() const override { return _lvl; }
    game::Grade Grade() const override { return _grade; }
    void SetGrade(game::Grade grade) override { _grade = grade; }
    engine::DateTime ReceiptDate() const override { return _receiptDate; }
    PartType Type() const override { return _type; }
    PartTier Tier() const override { return _tier; }
    std::int32_t Stars() const override { return _stars; }
    std::int32_t TotalExp() const override { return _totalExp; }
    const std::string& Preset() const override { return _preset; }
    RarityType RarityGrade() const override { return _rarityGrade; }
    const std::map<RarityType, std::string>& RarityIds() const { return _rarityIds; }
    const StatMap& Stats() const override { return _stats; }
    // The stats of the part's current level, from the configuration.
    void SetLevelStats(StatMap stats) { _stats = std::move(stats); }
    // The part's rarity effects, from the configuration; null when the part has none.
    const RarityData* Rarity() const { return _rarity.get(); }
    void SetRarity(std::shared_ptr<const RarityData> rarity) { _rarity = std::move(rarity); }
    bool IsBonus() const override { return _isBonus; }
    void SetBonusFlag(bool status) override { _isBonus = status; }
    void AddExp(std::int32_t exp) { _totalExp += exp; }
    void SetRarityGrade(RarityType rarity) { _rarityGrade = rarity; }

    template <class V>
    void Visit(V& v) {
        v("DefId", _defId);
        v("Lvl", _lvl);
        v("Grade", _grade);
        v("ReceiptDate", _receiptDate);
        v("Type", _type);
        v("Tier", _tier);
        v("Stars", _stars);
        v("TotalExp", _totalExp);
        v("Preset", _preset);
        v("RarityGrade", _rarityGrade);
        v("RarityIds", _rarityIds);
    }

private:
    std::string _defId;
    std::int32_t _lvl = 0;
    game::Grade _grade = game::Grade::Common;
    engine::DateTime _receiptDate;
    PartType _type = PartType::Body;
    PartTier _tier = PartTier::Tier1;
    std::int32_t _stars = 0;
    std::int32_t _totalExp = 0;
    std::string _preset;
    RarityType _rarityGrade = RarityType::Common;
    std::map<RarityType, std::string> _rarityIds;
    StatMap _stats;
    std::shared_ptr<const RarityData> _rarity;
    bool _isBonus = false;
};

// The record of a body part; its own type tag tells it from the others.
class BodyPartInventoryData final : public PartInventoryData {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.BodyPartInventoryData";
    static constexpr std::string_view ModuleName = "Game";
    using PartInventoryData::PartInventoryData;
};

}  // namespace game
