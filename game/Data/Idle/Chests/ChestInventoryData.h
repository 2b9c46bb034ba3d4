/*
 * Holds the record of one owned chest behind the general inventory interface. A record made from a
 * definition id keeps level 0 and grade Common unless changed later, through SetGrade or by a
 * visitor.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/DateTime.h"
#include "game/Data/GameResources/IInventoryData.h"

namespace game {

// A chest held in the wallet's unique items: only its definition id means anything.
class ChestInventoryData final : public IInventoryData {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Chests.ChestInventoryData";
    static constexpr std::string_view ModuleName = "Game";

    // Leaves the id empty, to be filled through Visit.
    ChestInventoryData() = default;
    explicit ChestInventoryData(std::string defId) : _defId(std::move(defId)) {}

    const std::string& DefId() const override { return _defId; }
    std::int32_t Lvl() const override { return _lvl; }
    game::Grade Grade() const override { return _grade; }
    void SetGrade(game::Grade grade) override { _grade = grade; }
    engine::DateTime ReceiptDate() const override { return _receiptDate; }

    // Passes the fields by non-const reference, so a visitor can fill them as well as read them.
    // The names lack the members' leading underscore; renaming one changes the key the visitor
    // sees.
    template <class V>
    void Visit(V& v) {
        v("DefId", _defId);
        v("Lvl", _lvl);
        v("Grade", _grade);
        v("ReceiptDate", _receiptDate);
    }

private:
    std::string _defId;
    std::int32_t _lvl = 0;
    game::Grade _grade = game::Grade::Common;
    engine::DateTime _receiptDate;
};

}  // namespace game
