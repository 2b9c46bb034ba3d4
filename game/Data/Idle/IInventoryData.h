#pragma once

namespace game {

// The record of one owned unique item (a part, a pet copy or another item) that the wallet keeps.
class IInventoryData {
public:
    virtual ~IInventoryData() = default;
};

}  // namespace game
