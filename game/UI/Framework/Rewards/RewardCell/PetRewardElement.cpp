/*
 * Shows a pet reward by passing the pet, its default skin and the reward's count to the pet view.
 */
#include "game/UI/Framework/Rewards/RewardCell/PetRewardElement.h"

namespace game {

void PetRewardElement::Setup(const RewardWrapper& reward, bool enablePoi, bool enableLock, bool enableShade) {
    RewardElementView::Setup(reward, enablePoi, enableLock, enableShade);
    PetView* view = _petView.Get();
    if (!view) return;
    const auto* pet = dynamic_cast<const PetConfig*>(reward.Resource.TryGet());
    const PetSkinConfig* skin = nullptr;
    PetSkinWrapper defaultSkin;
    if (pet && _petSkinsModule) {
        defaultSkin = _petSkinsModule->GetDefaultSkin(*pet);
        skin = defaultSkin.Config;
    }
    // Called even when the resource is not a pet or the skin module is missing; the view then
    // receives null for what could not be found.
    view->SetUpPet(pet, skin, reward.Count);
}

}  // namespace game
