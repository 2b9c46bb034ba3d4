#pragma once

#include <memory>
#include <utility>

#include "game/Core/App/UI/Tooltips/ITooltipDataList.h"

namespace game {

// A tooltip content list given whole or made of one item.
class TooltipDataList : public ITooltipDataList {
public:
    TooltipDataList() = default;
    explicit TooltipDataList(TooltipDataItems items) : _items(std::move(items)) {}
    explicit TooltipDataList(std::shared_ptr<const TooltipData> item) : _items{std::move(item)} {}

    TooltipDataItems DataList() const override { return _items; }

private:
    TooltipDataItems _items;
};

}  // namespace game
