#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "game/Data/GameResources/Grade.h"

namespace game {

class IPartInventoryData;

// The record of one owned unique item (a part, a pet copy, a chest): saved inside its holder with the
// "$type" tag of its concrete class. Items of one definition are told by DefId.
class IInventoryData {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.IInventoryData";

    virtual ~IInventoryData() = default;

    // The id of the item's definition.
    virtual const std::string& DefId() const = 0;
    virtual std::int32_t Lvl() const = 0;
    virtual game::Grade Grade() const = 0;
    virtual void SetGrade(game::Grade grade) = 0;
    virtual engine::DateTime ReceiptDate() const = 0;
    // False for a saved record whose configuration is gone: kept in the save as it is, left out of the
    // listings and of battles.
    virtual bool IsUsable() const { return true; }
    // The item as an owned part; null for any other kind (a cheaper test than a cast, for the loops over
    // the equipment).
    virtual const IPartInventoryData* AsPart() const { return nullptr; }
};

}  // namespace game
