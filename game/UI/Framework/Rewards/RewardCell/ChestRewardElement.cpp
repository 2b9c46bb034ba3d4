/*
 * Fills a chest cell with its count and names it by the chest's kind. Both count texts get the
 * same string, so the normal and the shaded look agree.
 */
#include "game/UI/Framework/Rewards/RewardCell/ChestRewardElement.h"

#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"

namespace game {

void ChestRewardElement::Setup(const RewardWrapper& reward, bool enablePoi, bool enableLock,
                               bool enableShade) {
    RewardElementView::Setup(reward, enablePoi, enableLock, enableShade);
    const std::string count = std::to_string(reward.Count);
    if (engine::Text* text = _countText.Get()) text->SetText(count);
    if (engine::Text* text = _shadeCountText.Get()) text->SetText(count);
    // The badge goes by inequality: a count of 1 hides it, while 3 shows it, and so does 0.
    if (engine::SceneObject* badge = _badge.Get()) badge->SetActive(reward.Count != 1);
}

std::string ChestRewardElement::GetDescription(const RewardWrapper& reward) {
    const auto* chest = dynamic_cast<const ChestResourceData*>(reward.Resource.TryGet());
    // The cast also gives null for an empty resource, so that case yields an empty description
    // too.
    if (!chest || !LocalizationManager) return {};
    return LocalizationExtensions::Localize(chest->Type, *LocalizationManager);
}

}  // namespace game
