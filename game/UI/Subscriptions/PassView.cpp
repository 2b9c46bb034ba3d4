/*
 * Drives the display of one pass variant by pushing state straight into scene objects. Nothing is
 * cached: visibility is read back from the button's object. The setters are independent and can
 * run in any order, and each skips a reference that resolves to null, so a variant may go without
 * a button, an icon or a count.
 */
#include "game/UI/Subscriptions/PassView.h"

#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

// The lists get opposite states from one flag. An object put in both follows the second loop, as
// it runs last.
void PassView::ChangeVisualBasedOnFirstPurchase(bool boughtBefore) {
    for (const auto& object : _hideAfterFirstPurchase)
        if (engine::SceneObject* shown = object.Get()) shown->SetActive(!boughtBefore);
    for (const auto& object : _showAfterFirstPurchase)
        if (engine::SceneObject* shown = object.Get()) shown->SetActive(boughtBefore);
}

// Only the first reward is displayed. With an empty list the icon and count keep their earlier
// content, while the price is still written.
void PassView::SetBonusInfo(const std::vector<ResourceRewardData>& rewards, std::string_view price) {
    if (!rewards.empty()) {
        if (engine::Image* icon = _bonusIcon.Get()) {
            if (const GameResourceBase* resource = rewards.front().resource.Get())
                icon->SetSprite(resource->Icon());
        }
        if (engine::Text* count = _bonusCount.Get())
            count->SetText("+" + FormatExtensions::Prettify(rewards.front().resCount));
    }
    for (const auto& text : _price)
        if (engine::Text* shown = text.Get()) shown->SetText(price);
}

void PassView::ButtonVisible(bool visible) {
    if (engine::Button* button = _bonusButton.Get()) button->GetObject().SetActive(visible);
}

void PassView::ButtonActive(bool active) {
    if (engine::Button* button = _bonusButton.Get()) button->SetInteractable(active);
}

// False as well when no button is set.
bool PassView::IsButtonVisible() const {
    const engine::Button* button = _bonusButton.Get();
    return button && button->GetObject().ActiveSelf();
}

}  // namespace game
