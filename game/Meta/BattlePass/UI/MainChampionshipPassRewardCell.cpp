/*
 * Derives the championship marks of a reward cell from the reward type and three flags, then lets
 * the base cell do its own setup. The title text is set separately, since it needs both a stored
 * reward and the localization manager.
 */
#include "game/Meta/BattlePass/UI/MainChampionshipPassRewardCell.h"

#include <utility>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"

namespace game {

namespace {

void ShowCellPart(const engine::Ref<engine::SceneObject>& object, bool visible) {
    if (engine::SceneObject* shown = object.Get()) shown->SetActive(visible);
}

}  // namespace

void MainChampionshipPassRewardCell::Setup(const RewardWrapper& reward, bool isLevelUnlocked,
                                           bool isBattlePassPurchased, bool isClaimed,
                                           std::function<void()> onClaim) {
    const RewardContentsType type = reward.Type;
    const bool info = type == RewardContentsType::Info;
    const bool locked = !(isLevelUnlocked && isBattlePassPurchased);
    // The badge means the reward can be taken now: an open level on a bought line, not yet claimed
    // and not an info entry.
    const bool poi = isLevelUnlocked && isBattlePassPurchased && !isClaimed && !info;
    ShowCellPart(_lock, locked);
    ShowCellPart(_poi, poi);
    ShowCellPart(_claimed, isClaimed || (info && isLevelUnlocked));
    ShowCellPart(_collectText, poi && type != RewardContentsType::Part);
    ShowCellPart(_claimedText, isClaimed && type != RewardContentsType::Part && !info);
    if (engine::Text* title = _rewardTitle.Get())
        title->GetObject().SetActive(type == RewardContentsType::Resource && locked);
    BattlePassRewardCell::Setup(reward, isLevelUnlocked, isBattlePassPurchased, isClaimed,
                                std::move(onClaim));
    // Set after the base Setup, because UpdateTitle reads the reward back through Reward(); until
    // then OnEnable leaves the title alone.
    _hasReward = true;
    UpdateTitle();
}

void MainChampionshipPassRewardCell::UpdateTitle() {
    engine::Text* title = _rewardTitle.Get();
    if (!title || !_hasReward || !_localizationManager) return;
    if (const GameResourceBase* resource = Reward().Resource.TryGet())
        title->SetText(_localizationManager->Localize(resource->TitleLocalizationKey()));
}

}  // namespace game
