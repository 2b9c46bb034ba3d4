/*
 * Shows a plain resource amount in an item view and describes it by the resource's localized
 * title.
 */
#include "game/UI/Framework/Rewards/RewardCell/ResourceRewardElement.h"

namespace game {

void ResourceRewardElement::Setup(const RewardWrapper& reward, bool enablePoi, bool enableLock,
                                  bool enableShade) {
    RewardElementView::Setup(reward, enablePoi, enableLock, enableShade);
    // An empty resource reference is passed on as null together with the count, whereas
    // GetDescription stops at it.
    if (ResourceView* view = _resourceView.Get())
        view->Setup(ResourceData(reward.Resource.TryGet(), reward.Count), false, EquipType::None);
}

std::string ResourceRewardElement::GetDescription(const RewardWrapper& reward) {
    if (!LocalizationManager || !reward.Resource) return {};
    return LocalizationManager->Localize(*reward.Resource).first;
}

}  // namespace game
