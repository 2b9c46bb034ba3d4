#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/DateTime.h"
#include "engine/serialization/SerializationContext.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"

namespace game {

// One owned equipment part: the lasting facts that are saved inside its holder, in this key order.
// The stats and rarity effects are rebuilt from the configuration by the parts catalog when the record
// is read (IPartsCatalog, found in the reader's context).
class PartInventoryData : public IPartInventoryData {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.PartInventoryData";
    static constexpr std::string_view ModuleName = "Game";

    PartInventoryData() = default;
    // A part made by the catalog (or in code): its receipt date, no experience unless given.
    PartInventoryData(std::string defId, PartType type, PartTier tier, std::int32_t stars, std::string preset,
                      RarityType rarity, RarityIdMap rarityIds, engine::DateTime receiptDate,
                      std::int32_t totalExp = 0, StatMap stats = {}, RarityData rarityData = {});

    const std::string& DefId() const override { return _defId; }
    std::int32_t Lvl() const override { return _lvl; }
    game::Grade Grade() const override { return _grade; }
    void SetGrade(game::Grade grade) override { _grade = grade; }
    engine::DateTime ReceiptDate() const override { return _receiptDate; }
    bool IsUsable() const override { return _usable; }
    PartType Type() const override { return _type; }
    PartTier Tier() const override { return _tier; }
    std::int32_t Stars() const override { return _stars; }
    std::int32_t TotalExp() const override { return _totalExp; }
    const std::string& Preset() const override { return _preset; }
    RarityType RarityGrade() const override { return _rarityGrade; }
    const RarityIdMap& RarityIds() const override;
    // Whether the record holds entry ids (a record saved before parts had them reads without).
    bool HasRarityIds() const { return _rarityIds.has_value(); }
    const RarityData& Rarity() const override { return _rarity; }
    const StatMap& Stats() const override { return _stats; }
    bool IsBonus() const override { return _isBonus; }
    void AddExp(std::int32_t exp) override { _totalExp += exp; }
    void SetLevelStats(const std::vector<PartStat>& stats, std::int32_t level) override;
    // Replaces the stats outright (parts made in code).
    void SetLevelStats(StatMap stats) { _stats = std::move(stats); }
    void SetRarityEffects(const RarityData& data) override { _rarity = data; }
    void SetRarityEffects(const RarityData& data, RarityIdMap ids) override {
        _rarity = data;
        _rarityIds = std::move(ids);
    }
    void SetRarityGrade(RarityType newRarity) override { _rarityGrade = newRarity; }
    void SetBonusFlag(bool status) override { _isBonus = status; }
    // Marks a saved record whose configuration is gone: it stays saved as it is, out of listings and
    // battles.
    void MarkUnusable() { _usable = false; }
    void SetReceiptDate(engine::DateTime date) { _receiptDate = date; }
    // "{DefId}, Tier:{tier}, Rarity:{rarity}, Stars:{stars}".
    std::string ToString() const;

    // The after-load step: the catalog of the reader's context rebuilds the derived values.
    void OnDeserialized(const engine::SerializationContext& context);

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
    std::optional<RarityIdMap> _rarityIds;
    RarityData _rarity;
    StatMap _stats;
    bool _isBonus = false;
    bool _usable = true;
};

// The record of a body part: its own type tag tells it from the others. The chair slots are always read
// from its preset, never kept here.
class BodyPartInventoryData final : public PartInventoryData {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.BodyPartInventoryData";
    static constexpr std::string_view ModuleName = "Game";
    using PartInventoryData::PartInventoryData;
};

}  // namespace game
