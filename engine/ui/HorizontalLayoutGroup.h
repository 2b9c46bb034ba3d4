#pragma once

#include <string_view>

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Places the layout children in a row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static constexpr std::string_view TypeName = "HorizontalLayoutGroup";

    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace engine
