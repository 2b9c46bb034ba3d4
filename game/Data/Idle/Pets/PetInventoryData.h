#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "game/Data/GameResources/IInventoryData.h"

namespace game {

// One owned pet copy: the main copy carries the pet's level; spare copies (level 0) upgrade it.
class PetInventoryData final : public IInventoryData {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Pets.PetInventoryData";
    static constexpr std::string_view ModuleName = "Game";

    PetInventoryData() = default;
    // A new copy received at `receiptDate`, at level 0.
    PetInventoryData(std::string defId, bool usedAsResourceToUpgrade, engine::DateTime receiptDate);
    // A copy as saved: at `lvl`, received at `receiptDate`.
    PetInventoryData(std::string defId, std::int32_t lvl, engine::DateTime receiptDate,
                     bool usedAsResourceToUpgrade);

    const std::string& DefId() const override { return _defId; }
    std::int32_t Lvl() const override { return _lvl; }
    game::Grade Grade() const override { return _grade; }
    void SetGrade(game::Grade grade) override { _grade = grade; }
    engine::DateTime ReceiptDate() const override { return _receiptDate; }
    bool UsedAsResourceToUpgrade() const { return _usedAsResourceToUpgrade; }
    void UpgradeLevel() { ++_lvl; }

    template <class V>
    void Visit(V& v) {
        v("DefId", _defId);
        v("Grade", _grade);
        v("ReceiptDate", _receiptDate);
        v("Lvl", _lvl);
        v("UsedAsResourceToUpgrade", _usedAsResourceToUpgrade);
    }

private:
    std::string _defId;
    game::Grade _grade = game::Grade::Common;
    engine::DateTime _receiptDate;
    std::int32_t _lvl = 0;
    bool _usedAsResourceToUpgrade = false;
};

}  // namespace game
