#pragma once

namespace game {

// Starts the save after a purchase, to the device and the server, without waiting for it.
class IShopSaves {
public:
    virtual ~IShopSaves() = default;
    virtual void StartSave() = 0;
};

}  // namespace game
