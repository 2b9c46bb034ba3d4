/*
 * Supplies the fallbacks a resource kind inherits: a title-only tooltip and an inactive icon.
 */
#include "game/Data/GameResources/GameResourceBase.h"

#include "engine/core/Log.h"

namespace game {

std::vector<std::shared_ptr<const TooltipData>> GameResourceBase::DataList() const {
    return {std::make_shared<TooltipTextData>(resourceName, std::string())};
}

engine::SpritePtr GameResourceBase::InactiveIcon() const {
    if (inactiveSprite) return inactiveSprite;
    engine::Log::Warning("Missing inactiveSprite for " + Id());
    // Virtual call: the concrete kind picks the substitute, which may itself be unset.
    return Icon();
}

}  // namespace game
