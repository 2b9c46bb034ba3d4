/*
 * Builds the default cell text from the virtual Count, so overriding Count changes it.
 */
#include "game/Data/Rewards/IRewardCellData.h"

#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

std::string IRewardCellData::Text() const {
    return "x" + FormatExtensions::Prettify(Count());
}

}  // namespace game
