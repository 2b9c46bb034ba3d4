/*
 * Draws an avatar or frame reward on a profile picture and gives the shade the matching frame's
 * shape. The cosmetic's type comes from the reward's resource, while its definition is looked up
 * by the reward's id, so both must describe the same item.
 */
#include "game/UI/Framework/Rewards/RewardCell/CosmeticsRewardElement.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "game/Data/Customization/CustomizationResourceData.h"

namespace game {

void CosmeticsRewardElement::Setup(const RewardWrapper& reward, bool enablePoi, bool enableLock,
                                   bool enableShade) {
    RewardElementView::Setup(reward, enablePoi, enableLock, enableShade);
    const auto* cosmetic = dynamic_cast<const CustomizationResourceData*>(reward.Resource.TryGet());
    // The base setup has already run here; a reward of another kind is logged, and the picture
    // keeps what it showed before.
    if (!cosmetic) {
        engine::Log::Error("Reward isn't of a cosmetics type");
        return;
    }
    // Without the module no definition can be looked up, and the type check in the switch is not
    // reached either.
    if (!_customizationModule) return;
    ProfilePicture* picture = _profilePicture.Get();
    engine::Image* shade = _shadeShape.Get();
    switch (cosmetic->Type) {
        case CosmeticsType::Frame: {
            const FrameDefinition& frame = _customizationModule->GetFrame(reward.Id);
            if (picture) {
                picture->SetFrame(frame);
                // A frame reward passes false as the first flag, where an avatar passes true; the
                // second is true for both.
                picture->SetEnabled(false, true);
            }
            if (shade) shade->SetSprite(frame.Image);
            break;
        }
        case CosmeticsType::Avatar: {
            const AvatarDefinition& avatar = _customizationModule->GetAvatar(reward.Id);
            // An avatar reward names no frame of its own, so the one with the id "default"
            // surrounds it and shapes the shade.
            const FrameDefinition& frame = _customizationModule->GetFrame("default");
            if (picture) {
                picture->SetParams(avatar, frame);
                picture->SetEnabled(true, true);
            }
            if (shade) shade->SetSprite(frame.Image);
            break;
        }
        default:
            throw engine::NotImplementedException(
                "The cosmetics type " + engine::EnumToString(cosmetic->Type) + " has no reward cell");
    }
}

std::string CosmeticsRewardElement::GetDescription(const RewardWrapper& reward) {
    const auto* cosmetic = dynamic_cast<const CustomizationResourceData*>(reward.Resource.TryGet());
    if (!cosmetic || !_customizationModule) return {};
    // Only the first element of the localized info is used as the description.
    return std::get<0>(_customizationModule->GetLocalizedInfo(reward.Id, cosmetic->Type));
}

}  // namespace game
