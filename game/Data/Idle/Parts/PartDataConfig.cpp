#include "game/Data/Idle/Parts/PartDataConfig.h"

#include "engine/core/Exceptions.h"

namespace game {

std::shared_ptr<IInventoryData> PartDataConfig::ToUnStackableInventoryData(
    game::Grade grade, engine::Container& resolver) const {
    (void)grade;
    (void)resolver;
    throw engine::InvalidOperationException("Part records are made by the parts module: " + Id());
}

}  // namespace game
