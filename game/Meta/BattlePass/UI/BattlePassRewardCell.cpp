/*
 * Shows a reward through one of six child elements and hides the other five. Setup stores the
 * reward and rewires the button, then Choose maps the reward's type to an element, whose own Setup
 * draws it. The chosen reference is kept so that ShowInfo later reaches the same element.
 */
#include "game/Meta/BattlePass/UI/BattlePassRewardCell.h"

#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/serialization/EnumNames.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"

namespace game {

// Returns a reference to one of the cell's own members, not a copy, because Setup compares
// addresses to tell the chosen element from the rest. A chest is recognised by the resource's
// dynamic type, so a resource reward with no resource, or with one that is not a chest, gets the
// plain resource element.
const engine::Ref<BattlePassRewardElement>& BattlePassRewardCell::Choose(const RewardWrapper& reward) const {
    switch (reward.Type) {
        case RewardContentsType::Resource:
            if (const auto* chest = dynamic_cast<const ChestResourceData*>(reward.Resource.TryGet())) {
                switch (chest->Type) {
                    case ChestType::Super:
                    case ChestType::SuperExp:
                        return _superBoxReward;
                    case ChestType::Mega:
                    case ChestType::MegaExp:
                        return _megaBoxReward;
                    default:
                        throw engine::NotImplementedException("A " + engine::EnumToString(chest->Type) +
                                                              " chest has no pass reward cell");
                }
            }
            return _resourceReward;
        case RewardContentsType::Part:
            return _partReward;
        case RewardContentsType::Info:
            return _infoReward;
        case RewardContentsType::Cosmetics:
            return _cosmeticsReward;
        default:
            return _resourceReward;
    }
}

void BattlePassRewardCell::Setup(const RewardWrapper& reward, bool isLevelUnlocked,
                                 bool isBattlePassPurchased, bool isClaimed, std::function<void()> onClaim) {
    _rewardWrapper = reward;
    if (engine::Button* button = _button.Get()) {
        button->SetInteractable(true);
        // Without this a reused cell would also run the claim action of its earlier reward.
        button->OnClick().RemoveAllListeners();
        if (onClaim) button->OnClick().AddListener(std::move(onClaim)).AddTo(DestroyCancellationToken());
    }
    if (engine::SceneObject* fade = _fade.Get()) fade->SetActive(!isLevelUnlocked);
    const engine::Ref<BattlePassRewardElement>& chosen = Choose(reward);
    for (const auto* element : {&_resourceReward, &_partReward, &_superBoxReward, &_megaBoxReward,
                                &_infoReward, &_cosmeticsReward}) {
        if (BattlePassRewardElement* shown = element->Get(); shown && element != &chosen)
            shown->GetObject().SetActive(false);
    }
    _activeElement = chosen;
    // Setup comes before activation, so when the element is switched on its OnEnable scales it by
    // the new ready state, not the former one.
    if (BattlePassRewardElement* element = chosen.Get()) {
        element->Setup(reward, isLevelUnlocked, isBattlePassPurchased, isClaimed);
        element->GetObject().SetActive(true);
    }
}

void BattlePassRewardCell::ShowInfo() {
    if (BattlePassRewardElement* element = _activeElement.Get()) element->ShowInfo();
}

}  // namespace game
