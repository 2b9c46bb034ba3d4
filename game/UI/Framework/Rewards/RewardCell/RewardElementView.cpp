/*
 * Applies a reward's marks and its description line to whichever scene objects the element has;
 * the text itself comes from the subclass through GetDescription.
 */
#include "game/UI/Framework/Rewards/RewardCell/RewardElementView.h"

namespace game {

void RewardElementView::UpdateState(bool enablePoi, bool enableLock, bool enableShade) {
    if (engine::SceneObject* poi = _poi.Get()) poi->SetActive(enablePoi);
    if (engine::SceneObject* lock = _lock.Get()) lock->SetActive(enableLock);
    if (engine::SceneObject* shade = _shade.Get()) shade->SetActive(enableShade);
}

void RewardElementView::Setup(const RewardWrapper& reward, bool enablePoi, bool enableLock,
                              bool enableShade) {
    UpdateState(enablePoi, enableLock, enableShade);
    engine::Text* description = _description.Get();
    if (!description) return;
    // Asked for only when there is a label to fill. An empty result hides the label and leaves its
    // old text in it.
    const std::string text = GetDescription(reward);
    description->GetObject().SetActive(!text.empty());
    if (!text.empty()) description->SetText(text);
}

}  // namespace game
