#pragma once

#include <vector>

#include "game/Data/Prices/IPriceElement.h"

namespace game {

// A price of one or more elements, paid all together.
class IPriceData {
public:
    virtual ~IPriceData() = default;
    virtual std::vector<const IPriceElement*> Price() const = 0;
    // At least one element with a count other than 0 and no element naming an unstackable item; a
    // price without elements is not valid.
    bool IsValid() const;
};

}  // namespace game
