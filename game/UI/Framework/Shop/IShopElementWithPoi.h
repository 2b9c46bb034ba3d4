#pragma once

namespace game {

// A shop cell that can hold a badge (the free-ad cell, the gacha boxes): the shop's navigation button
// shows a badge while some such cell has one.
class IShopElementWithPoi {
public:
    virtual ~IShopElementWithPoi() = default;
    // Read every frame: an in-memory test without allocation.
    virtual bool IsPoiOn() const = 0;
};

}  // namespace game
