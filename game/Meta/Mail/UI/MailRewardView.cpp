#include "game/Meta/Mail/UI/MailRewardView.h"

#include <optional>

#include "game/UI/Framework/Inventory/ResourceView.h"

namespace game {

void MailRewardView::Setup(const ResourceData& data, bool isClaimed, bool interactable) {
    if (ResourceView* view = rewardView.Get()) {
        view->Setup(std::optional<ResourceData>(data), false, EquipType{});
        view->DisablePoi();
        if (engine::Component* button = view->_actionButton.Get()) button->SetEnabled(interactable);
    }
    UpdateFade(isClaimed);
}

void MailRewardView::UpdateFade(bool isClaimed) {
    if (engine::SceneObject* fade = claimedFade.Get()) fade->SetActive(isClaimed);
}

}  // namespace game
