/*
 * Fills a tile with its reward and sets the claimed fade, which can also change alone, without
 * setting up the reward again.
 */
#include "game/Meta/Mail/UI/MailRewardView.h"

#include "game/UI/Framework/Rewards/BundleRewardView.h"

namespace game {

void MailRewardView::Setup(const ResourceData& data, bool isClaimed, bool interactable) {
    if (BundleRewardView* view = rewardView.Get()) view->SetUp(data, interactable);
    UpdateFade(isClaimed);
}

void MailRewardView::UpdateFade(bool isClaimed) {
    if (engine::SceneObject* fade = claimedFade.Get()) fade->SetActive(isClaimed);
}

}  // namespace game
