/*
 * Fills the held resource cell from one reward and sets whether its action button reacts; without
 * a cell SetUp does nothing.
 */
#include "game/UI/Framework/Rewards/BundleRewardView.h"

#include <optional>

#include "game/UI/Framework/Inventory/ResourceView.h"

namespace game {

void BundleRewardView::SetUp(const ResourceData& reward, bool interactable) {
    ResourceView* view = resourceView.Get();
    if (!view) return;
    view->Setup(std::optional<ResourceData>(reward), false, EquipType{});
    view->DisablePoi();
    if (engine::Component* button = view->_actionButton.Get()) button->SetEnabled(interactable);
}

}  // namespace game
