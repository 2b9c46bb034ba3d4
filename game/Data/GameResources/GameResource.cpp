/*
 * Builds the tooltip of a stackable resource: one text block, made anew per call.
 */
#include "game/Data/GameResources/GameResource.h"

namespace game {

std::vector<std::shared_ptr<const TooltipData>> GameResource::DataList() const {
    return {std::make_shared<TooltipTextData>(resourceName, tooltipDescription)};
}

}  // namespace game
