/*
 * Picks the one element that fits a reward and makes it the only visible one in the cell. Setup
 * hides all seven elements, lets Choose map the reward to one of them, fills that element and then
 * activates it. The choice is remembered in _activeElement, through which UpdateState and ShowInfo
 * pass their calls on; before a first successful Setup both do nothing.
 */
#include "game/UI/Framework/Rewards/RewardCell/RewardCellView.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/Idle/Pets/PetConfig.h"

namespace game {

// Returns a reference to one of the cell's own members, which may be empty; Setup checks for that.
const engine::Ref<RewardElementView>& RewardCellView::Choose(const RewardWrapper& reward) const {
    switch (reward.Type) {
        case RewardContentsType::Resource:
            // Chests and pets both arrive as the Resource type, so the class of the resource
            // decides. A Mega chest goes to the mega box and a PetConfig to the pet element.
            // Anything else, an empty resource included, goes to the plain resource element.
            if (const auto* chest = dynamic_cast<const ChestResourceData*>(reward.Resource.TryGet())) {
                switch (chest->Type) {
                    case ChestType::Super:
                    case ChestType::SuperExp:
                        return _superBoxReward;
                    case ChestType::Mega:
                    case ChestType::MegaExp:
                        return _megaBoxReward;
                    default:
                        // A chest kind without a box is refused and does not fall back to the
                        // plain resource element.
                        throw engine::NotImplementedException("A " + engine::EnumToString(chest->Type) +
                                                              " chest has no reward cell");
                }
            }
            if (dynamic_cast<const PetConfig*>(reward.Resource.TryGet())) return _petReward;
            return _resourceReward;
        case RewardContentsType::Part:
            return _partReward;
        case RewardContentsType::Cosmetics:
            return _cosmeticsReward;
        case RewardContentsType::PetSkin:
            return _petSkinReward;
        // Reward types not listed above are drawn as plain resources.
        default:
            return _resourceReward;
    }
}

void RewardCellView::Setup(const RewardWrapper& reward, bool enablePoi, bool enableLock, bool enableShade) {
    for (const engine::Ref<RewardElementView>* element :
         {&_resourceReward, &_partReward, &_superBoxReward, &_megaBoxReward, &_cosmeticsReward,
          &_petSkinReward, &_petReward}) {
        // Hiding comes before the choice, so a reused cell cannot keep the previous reward's
        // element visible. If the choice then throws, the cell stays blank.
        if (RewardElementView* view = element->Get()) view->GetObject().SetActive(false);
    }
    RewardElementView* chosen = Choose(reward).Get();
    if (!chosen) {
        throw engine::InvalidOperationException(Name() + ": the cell has no element for a " +
                                                engine::EnumToString(reward.Type) + " reward");
    }
    // Stored only after the null check, so a failed Setup leaves the earlier element remembered,
    // though hidden.
    _activeElement = chosen;
    chosen->Setup(reward, enablePoi, enableLock, enableShade);
    // Activated last, so that the element is already filled when it appears.
    chosen->GetObject().SetActive(true);
}

void RewardCellView::UpdateState(bool enablePoi, bool enableLock, bool enableShade) {
    if (RewardElementView* element = _activeElement.Get())
        element->UpdateState(enablePoi, enableLock, enableShade);
}

void RewardCellView::ShowInfo() {
    // The reaction depends on the chosen element; a part reward, for instance, opens its part
    // info.
    if (RewardElementView* element = _activeElement.Get()) element->ShowInfo();
}

}  // namespace game
