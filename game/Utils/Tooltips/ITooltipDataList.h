#pragma once

#include <memory>
#include <vector>

#include "game/Utils/Tooltips/TooltipData.h"

namespace game {

// What a tooltip shows for a thing: its content items in order.
class ITooltipDataList {
public:
    virtual ~ITooltipDataList() = default;
    virtual std::vector<std::shared_ptr<const TooltipData>> DataList() const = 0;
};

}  // namespace game
