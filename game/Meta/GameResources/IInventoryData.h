#pragma once

#include <string>

namespace game {

// The record of one owned unique item (a part, a pet copy, a chest).
class IInventoryData {
public:
    virtual ~IInventoryData() = default;
    // The id of the item's definition.
    virtual const std::string& DefId() const = 0;
};

}  // namespace game
