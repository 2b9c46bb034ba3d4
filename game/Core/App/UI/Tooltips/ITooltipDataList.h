#pragma once

#include "game/Core/App/UI/Tooltips/TooltipData.h"

namespace game {

// The content items of a tooltip, in order.
class ITooltipDataList {
public:
    virtual ~ITooltipDataList() = default;
    virtual TooltipDataItems DataList() const = 0;
};

}  // namespace game
