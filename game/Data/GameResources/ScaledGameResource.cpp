/*
 * Forwards icons and text keys to BaseResource, which must therefore be set before they are asked
 * for.
 */
#include "game/Data/GameResources/ScaledGameResource.h"

namespace game {

engine::SpritePtr ScaledGameResource::Icon() const {
    return BaseResource->Icon();
}

engine::SpritePtr ScaledGameResource::ContainerIcon() const {
    return BaseResource->ContainerIcon();
}

std::string ScaledGameResource::TitleLocalizationKey() const {
    // A base named "Coins_Res" gives "Coins_Res_title".
    return BaseResource->name() + "_title";
}

std::string ScaledGameResource::DescLocalizationKey() const {
    return BaseResource->name() + "_desc";
}

}  // namespace game
